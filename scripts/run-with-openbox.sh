#!/bin/bash
# Runs a command on a private X display with a real window manager:
#
#   scripts/run-with-openbox.sh <command> [arguments...]
#
# Starts Xvfb (1280x800, 24 bits, no TCP) on a free display, waits until it answers,
# starts openbox with scripts/openbox-rc.xml (work area 40 pixels short of the
# screen's bottom), runs the command with DISPLAY set and QT_QPA_PLATFORM=xcb, and
# exits with the command's status after stopping both. Exits 77 (ctest's skip code)
# when Xvfb, openbox or xdpyinfo are not installed or the display does not come up.
set -u

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ $# -lt 1 ]; then
    echo "usage: $0 <command> [arguments...]" >&2
    exit 2
fi
for tool in Xvfb openbox xdpyinfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "run-with-openbox: $tool is not installed; skipping" >&2
        exit 77
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/run-with-openbox.XXXXXX")"
# shellcheck source=xvfb-display.sh
. "$here/xvfb-display.sh"
start_xvfb run-with-openbox 91 190

# openbox keeps its session files in the home folder; give it its own.
export HOME="${HOME:-$work}"
openbox --config-file "$here/openbox-rc.xml" >"$work/openbox.log" 2>&1 &
server_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
if ! wait_for wm_ready; then
    echo "run-with-openbox: openbox did not start; skipping" >&2
    cat "$work/openbox.log" >&2
    exit 77
fi

export QT_QPA_PLATFORM=xcb
"$@"
status=$?
exit $status
