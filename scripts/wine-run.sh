#!/usr/bin/env bash
# Runs a Windows program of a cross build under Wine, as ctest's emulator
# (cmake/FrameworkWindows.cmake writes <build>/wine-run, which calls this):
#
#   wine-run.sh [--windows-platform] PROGRAM.exe [ARGUMENTS...]
#
# The environment a suite is given (QT_*, FRAMEWORK_*) is passed into the Windows
# process through winelauncher.exe, since Wine hands neither on. The offscreen
# platform runs without an X display and with a font folder of the machine's fonts
# (QT_QPA_FONTDIR); --windows-platform runs the program on Qt's windows platform on
# a private Xvfb display with openbox (scripts/run-with-openbox.sh).
#
# Set by <build>/wine-run: FRAMEWORK_WINE_PREFIX (the Wine prefix, made on first
# use), FRAMEWORK_WINE_LAUNCHER (winelauncher.exe), FRAMEWORK_WINE_PATH (Unix
# folders of the DLLs, separated by ";"). FRAMEWORK_WINE_TIMEOUT: the limit in
# seconds inside Wine (default 280, below ctest's 300).
#
# Exit status: the program's; 124 after the time limit; 77 when Wine is missing.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
windows_platform=0
in_display=0
while (($#)); do
    case $1 in
    --windows-platform) windows_platform=1; shift ;;
    --in-display) in_display=1; shift ;;
    *) break ;;
    esac
done
if (($# < 1)); then
    echo "usage: $0 [--windows-platform] PROGRAM.exe [ARGUMENTS...]" >&2
    exit 2
fi

log() { printf 'wine-run: %s\n' "$*" >&2; }

wine=""
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
    [[ -n $candidate && -x $candidate ]] && { wine=$candidate; break; }
done
if [[ -z $wine ]]; then
    log "Wine is not installed; skipping"
    exit 77
fi

if ((windows_platform && !in_display)); then
    exec bash "$here/run-with-openbox.sh" bash "${BASH_SOURCE[0]}" --windows-platform --in-display "$@"
fi

: "${FRAMEWORK_WINE_PREFIX:?}" "${FRAMEWORK_WINE_LAUNCHER:?}"
export WINEPREFIX=$FRAMEWORK_WINE_PREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installers, no desktop menu entries, and a crash ends the
# program instead of waiting in the debugger.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"

windows_path() { local p=$1; printf 'Z:%s' "${p//\//\\}"; }

# The prefix and a flat folder of the machine's fonts (the offscreen platform reads
# one folder, not a tree), made once, by whichever run comes first.
prepare_prefix() {
    [[ -f $WINEPREFIX/.framework-prepared ]] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 8>"$WINEPREFIX.lock"
    flock 8
    [[ -f $WINEPREFIX/.framework-prepared ]] && return 0
    log "creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    (unset DISPLAY WAYLAND_DISPLAY; timeout 300 "$wine" wineboot -i && timeout 60 "$(dirname "$wine")/wineserver" -w) \
        >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log" >&2; log "creating the prefix failed"; return 1; }
    mkdir -p "$WINEPREFIX/framework-fonts"
    find /usr/share/fonts -type f \( -name '*.ttf' -o -name '*.ttc' -o -name '*.otf' \) -print0 2>/dev/null \
        | while IFS= read -r -d '' font; do ln -sf "$font" "$WINEPREFIX/framework-fonts/$(basename "$font")"; done
    touch "$WINEPREFIX/.framework-prepared"
    exec 8>&-
}
prepare_prefix || exit 1

# The suite's environment, passed inside.
assignments=()
while IFS= read -r -d '' entry; do
    name=${entry%%=*}
    case $name in
    FRAMEWORK_WINE_*) ;;
    QT_* | FRAMEWORK_*) assignments+=("$entry") ;;
    esac
done < <(env -0)
# QtTest logs to the debugger without a console of its own.
assignments+=("QT_FORCE_STDERR_LOGGING=1")
if ((windows_platform)); then
    assignments+=("QT_QPA_PLATFORM=windows")
else
    [[ -n ${QT_QPA_FONTDIR:-} ]] || assignments+=("QT_QPA_FONTDIR=$(windows_path "$WINEPREFIX/framework-fonts")")
    unset DISPLAY WAYLAND_DISPLAY
fi

winepath=""
IFS=';' read -r -a dll_dirs <<<"${FRAMEWORK_WINE_PATH:-}"
for dir in "${dll_dirs[@]}"; do
    [[ -n $dir ]] && winepath+="${winepath:+;}$(windows_path "$dir")"
done
export WINEPATH=$winepath

limit=${FRAMEWORK_WINE_TIMEOUT:-280}
program=$1
shift
[[ $program == /* ]] || program=$PWD/$program
# The launcher ends the Windows program at the limit; timeout(1) only catches a
# launcher that does not come back.
timeout -k 10 $((limit + 20)) "$wine" "$FRAMEWORK_WINE_LAUNCHER" "$limit" "${assignments[@]}" -- \
    "$(windows_path "$program")" "$@" 2>&1 | tr -d '\r'
exit "${PIPESTATUS[0]}"
