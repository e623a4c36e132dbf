#!/bin/bash
# Runs a command as a client of a private Wayland compositor:
#
#   scripts/run-with-weston.sh <command> [arguments...]
#
# Starts Xvfb (1280x800, 24 bits, no TCP) on a free display, waits until it answers,
# starts weston inside it (X11 back end, pixman renderer: the GL renderer stalls
# under Xvfb) with scripts/weston.ini, a socket name and a runtime folder of its
# own, waits until the compositor answers, runs the command with WAYLAND_DISPLAY
# set and QT_QPA_PLATFORM=wayland, and exits with the command's status after
# stopping both. DISPLAY stays set to the Xvfb display: weston's output fills its
# root window from (0, 0), so an X screenshot of the root (import -window root) is
# the compositor's output, and xdotool moves weston's pointer through it. The
# back end moves its pointer by the X pointer's relative motion; the script puts
# both in the top-left corner before the command runs, so that xdotool's positions
# are the compositor's (tests/wayland/compositorscreen.h keeps them together).
# Exits 77 (ctest's skip code) when Xvfb, weston, xdpyinfo or Qt's Wayland platform
# plugin are not installed, or a server does not come up.
set -u

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ $# -lt 1 ]; then
    echo "usage: $0 <command> [arguments...]" >&2
    exit 2
fi
for tool in Xvfb weston xdpyinfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "run-with-weston: $tool is not installed; skipping" >&2
        exit 77
    fi
done
# Qt's Wayland client plugin (Debian package qt6-wayland).
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null \
    && ! compgen -G "/usr/lib/qt6/plugins/platforms/libqwayland-*.so" >/dev/null; then
    echo "run-with-weston: Qt's Wayland platform plugin is not installed; skipping" >&2
    exit 77
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/run-with-weston.XXXXXX")"
# shellcheck source=xvfb-display.sh
. "$here/xvfb-display.sh"
start_xvfb run-with-weston 191 290
display="$DISPLAY"

# The compositor's socket lives in a runtime folder of our own, named after the
# display, so that it meets neither the user's session nor another suite's.
runtime="$work/runtime"
mkdir -p "$runtime"
chmod 700 "$runtime"
socket="framework-test-${display#:}"
XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --use-pixman --socket="$socket" \
    --width=1280 --height=800 --idle-time=0 --config="$here/weston.ini" >"$work/weston.log" 2>&1 &
server_pid=$!
# Answers when a client can connect and list the globals, the shell's included
# (weston-info ships with Debian 12's weston, wayland-info with later releases);
# without either, once the socket is there.
info=""
for tool in wayland-info weston-info; do
    command -v "$tool" >/dev/null 2>&1 && info="$tool" && break
done
weston_ready() {
    kill -0 "$server_pid" 2>/dev/null || return 1
    if [ -z "$info" ]; then
        [ -S "$runtime/$socket" ]
        return
    fi
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" timeout 5 "$info" 2>/dev/null \
        | grep -q "weston_desktop_shell\|xdg_wm_base"
}
# The shell client paints the panel and background a moment after the compositor starts.
if ! wait_for weston_ready && ! wait_for weston_ready; then
    echo "run-with-weston: weston did not start; skipping" >&2
    cat "$work/weston.log" >&2
    exit 77
fi
sleep 0.5
if command -v xdotool >/dev/null 2>&1; then
    xdotool mousemove 1279 799 && sleep 0.05 && xdotool mousemove 0 0 && sleep 0.05
fi

export XDG_RUNTIME_DIR="$runtime"
export WAYLAND_DISPLAY="$socket"
export QT_QPA_PLATFORM=wayland
"$@"
status=$?
exit $status
