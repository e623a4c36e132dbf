#!/usr/bin/env bash
# Builds the Win32 core of the platform layer with mingw-w64 and runs its tests
# under Wine, in a virtual X display.
#
#   scripts/test-win32.sh [BUILD_DIR]      (default: build-win32 in the repository)
#
# BUILD_DIR holds the cross build, a scratch Wine prefix and the test log. Missing
# tools (mingw-w64, Wine, Xvfb) are installed with apt-get. Exit status: 0 when
# every test passed, 1 when a build step or a test failed, 77 when the tools
# cannot be installed (ctest then reports the suite as skipped).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_root=$(mkdir -p "${1:-$repo/build-win32}" && cd "${1:-$repo/build-win32}" && pwd)
skip_status=77

log() { printf 'test-win32: %s\n' "$*"; }

# --- tools -----------------------------------------------------------------------
mingw_cxx=x86_64-w64-mingw32-g++

# The first of the arguments that names an executable file.
first_executable() {
    local candidate
    for candidate in "$@"; do
        if [[ -n "$candidate" && -x "$candidate" ]]; then
            printf '%s\n' "$candidate"
            return 0
        fi
    done
    return 1
}

# Debian's wine64 package has no "wine" on the PATH; its launcher sits in
# /usr/lib/wine. Other layouts put wine64 or wine on the PATH.
find_wine() {
    first_executable /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"
}

find_wineserver() {
    local dir
    dir=$(dirname "$1")
    first_executable "$dir/wineserver" "$dir/wineserver64" "$(command -v wineserver || true)"
}

missing_packages() {
    command -v "$mingw_cxx" >/dev/null || echo g++-mingw-w64-x86-64
    find_wine >/dev/null || echo wine64 wine
    command -v xvfb-run >/dev/null || echo xvfb
    command -v xauth >/dev/null || echo xauth
    command -v cmake >/dev/null || echo cmake
    return 0
}

install_packages() {
    local -a packages=("$@") apt=(apt-get)
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            apt=(sudo apt-get)
        else
            return 1
        fi
    fi
    log "installing ${packages[*]}"
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --no-install-recommends "${packages[@]}" \
        || { DEBIAN_FRONTEND=noninteractive "${apt[@]}" update \
             && DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --no-install-recommends "${packages[@]}"; }
}

read -r -a needed <<<"$(missing_packages | tr '\n' ' ')"
if ((${#needed[@]} > 0)); then
    if ! install_packages "${needed[@]}" >"$build_root/install.log" 2>&1; then
        log "SKIPPED: cannot install ${needed[*]} (see $build_root/install.log);"
        log "the Win32 core is neither built nor tested"
        exit $skip_status
    fi
    read -r -a still <<<"$(missing_packages | tr '\n' ' ')"
    if ((${#still[@]} > 0)); then
        log "SKIPPED: ${still[*]} still missing after installing; the Win32 core is not tested"
        exit $skip_status
    fi
fi
wine=$(find_wine)
wineserver=$(find_wineserver "$wine")

# --- cross build -----------------------------------------------------------------
build_dir=$build_root/build
log "building the Win32 core in $build_dir"
cmake -S "$repo/tests/platform/win32" -B "$build_dir" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Debug >"$build_root/configure.log" \
    || { cat "$build_root/configure.log"; log "FAILED: configuring the cross build"; exit 1; }
cmake --build "$build_dir" -j"$(nproc)" || { log "FAILED: building the Win32 core"; exit 1; }
program=$build_dir/platform-win32-tests.exe

# The Qt adapter over the core is compiled only in a Windows build of the library,
# which needs a Qt for Windows this machine does not have. Compiling it for Windows
# against the host's Qt headers, without generating code, still catches an adapter
# that no longer matches the platform interface or the core.
qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || true)
if [[ -n "$qt_headers" && -f "$qt_headers/QtWidgets/QWidget" ]]; then
    stub_dir=$build_root/adapter-check
    mkdir -p "$stub_dir"
    printf '#define FRAMEWORK_EXPORT\n' >"$stub_dir/framework_export.h"
    for adapter in "$repo"/src/platform/*_win.cpp; do
        log "checking the Qt adapter $(basename "$adapter") against $qt_headers"
        "$mingw_cxx" -std=c++17 -fsyntax-only -Wall -Wextra -Werror -Wno-attributes \
            -DUNICODE -D_UNICODE -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII \
            -I"$stub_dir" -I"$repo/src/platform" -I"$repo/src/common" \
            -I"$qt_headers" -I"$qt_headers/QtCore" -I"$qt_headers/QtGui" -I"$qt_headers/QtWidgets" -I"$qt_headers/QtNetwork" \
            "$adapter" \
            || { log "FAILED: the Qt adapter $(basename "$adapter") does not compile for Windows"; exit 1; }
    done
else
    log "no Qt headers on this machine: the Qt adapter is not checked"
fi

# --- scratch Wine prefix -----------------------------------------------------------
# Everything Wine writes stays in the build tree: its prefix, and the home folder it
# would otherwise fill with menu entries and caches.
export WINEPREFIX=$build_root/wineprefix
export HOME=$build_root/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export WINEDEBUG=-all
# No Mono or Gecko installers, no desktop menu entries, and a crash ends the program
# instead of waiting in the debugger.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
# Menu mnemonics and messages in one known language.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"

optical_dir=$build_root/wine-drives/optical
optical_label=FWDISC
fixed_label=FWFIXED
export FRAMEWORK_WIN32_OPTICAL_DRIVE='M:\'
export FRAMEWORK_WIN32_OPTICAL_LABEL=$optical_label
export FRAMEWORK_WIN32_FIXED_LABEL=$fixed_label

# A virtual desktop lets Wine place maximised windows itself (there is no window
# manager on the virtual display), and a folder mapped as the CD-ROM drive M: gives
# the disc functions a drive to find.
prepare_prefix='
    "$1" wineboot -i &&
    "$1" reg add "HKCU\Software\Wine\Explorer" /v Desktop /d Default /f &&
    "$1" reg add "HKCU\Software\Wine\Explorer\Desktops" /v Default /d 1024x768 /f &&
    "$1" reg add "HKLM\Software\Wine\Drives" /v m: /d cdrom /f &&
    "$2" -w'

mkdir -p "$optical_dir"
printf '%s' "$optical_label" >"$optical_dir/.windows-label"
if [[ ! -f "$WINEPREFIX/.framework-prepared" ]]; then
    log "creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    if ! timeout 300 xvfb-run -a bash -c "$prepare_prefix" prepare "$wine" "$wineserver" \
        >"$build_root/wineprefix.log" 2>&1; then
        cat "$build_root/wineprefix.log"
        log "FAILED: creating the Wine prefix"
        exit 1
    fi
    touch "$WINEPREFIX/.framework-prepared"
fi
ln -sfn "$optical_dir" "$WINEPREFIX/dosdevices/m:"
printf '%s' "$fixed_label" >"$WINEPREFIX/drive_c/.windows-label"

# --- run ----------------------------------------------------------------------------
test_log=$build_root/platform-win32-tests.log
log "running $(basename "$program") under $wine"
set +e
timeout 600 xvfb-run -a -s '-screen 0 1280x1024x24' \
    bash -c '"$1" "$2"; status=$?; "$3" -k; exit $status' run "$wine" "$program" "$wineserver" 2>&1 \
    | tr -d '\r' | grep -v --line-buffered 'FS volume label and serial are not available' | tee "$test_log"
status=${PIPESTATUS[0]}
set -e

summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$test_log" | tail -n 1 || true)
if [[ $status -ne 0 || -z "$summary" ]]; then
    log "FAILED (status $status${summary:+, $summary}); log: $test_log"
    exit 1
fi
log "OK: $summary"
