#!/bin/bash
# Runs a command on a private X display with a real window manager:
#
#   scripts/run-with-wm.sh <window manager> <command> [arguments...]
#
# Window managers: openbox (scripts/openbox-rc.xml: a work area 40 pixels short of
# the screen's bottom), kwin (kwin_x11 without compositing), fluxbox (its default
# toolbar at the bottom) and i3 (scripts/i3-floating.conf: every window floating,
# no bar). Starts Xvfb (1280x800, 24 bits, no TCP) on a free display, waits until it
# answers, starts the window manager and waits until it has announced itself
# (_NET_SUPPORTING_WM_CHECK), runs the command with DISPLAY, QT_QPA_PLATFORM=xcb and
# FRAMEWORK_TEST_WM=<window manager> set, and exits with the command's status after
# stopping both. Exits 77 (ctest's skip code) when Xvfb, the window manager, xdpyinfo
# or xprop are not installed or do not come up.
set -u

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ $# -lt 2 ]; then
    echo "usage: $0 openbox|kwin|fluxbox|i3 <command> [arguments...]" >&2
    exit 2
fi
wm=$1
shift
case "$wm" in
openbox) wm_command=(openbox --config-file "$here/openbox-rc.xml") ;;
# Without compositing: Xvfb has no OpenGL worth the name.
kwin) wm_command=(kwin_x11 --replace) && export KWIN_COMPOSE=N ;;
fluxbox) wm_command=(fluxbox) ;;
i3) wm_command=(i3 -c "$here/i3-floating.conf") ;;
*)
    echo "run-with-wm: unknown window manager $wm" >&2
    exit 2
    ;;
esac
for tool in Xvfb "${wm_command[0]}" xdpyinfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "run-with-wm: $tool is not installed; skipping" >&2
        exit 77
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/run-with-wm.XXXXXX")"
# shellcheck source=xvfb-display.sh
. "$here/xvfb-display.sh"
start_xvfb "run-with-$wm" 91 190

# Window managers keep their settings and session files in the home folder (the
# suites run with one of their own); without one, they get the scratch folder.
export HOME="${HOME:-$work}"
"${wm_command[@]}" >"$work/wm.log" 2>&1 &
server_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# kwin takes a few seconds to come up.
ready=0
for _ in 1 2 3 4; do
    if wait_for wm_ready; then
        ready=1
        break
    fi
done
if [ "$ready" != 1 ]; then
    echo "run-with-wm: $wm did not start; skipping" >&2
    cat "$work/wm.log" >&2
    exit 77
fi
# Let it finish setting up (work area, key bindings) before the first window.
sleep 0.5

export QT_QPA_PLATFORM=xcb FRAMEWORK_TEST_WM="$wm"
"$@"
status=$?
exit $status
