# Sourced by scripts/run-with-wm.sh and scripts/run-with-weston.sh: a private
# Xvfb display (1280x800, 24 bits, no TCP) for one run. The sourcing script sets
# `work` (its scratch folder) first and `server_pid` to the server it starts inside
# the display (the window manager or compositor); when the script ends, both
# servers are stopped by their process ids and the scratch folder is removed.

xvfb_pid=""
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to about five seconds for a condition.
wait_for() {
    for _ in $(seq 1 100); do
        if "$@"; then return 0; fi
        sleep 0.05
    done
    return 1
}

# start_xvfb NAME FIRST LAST: starts Xvfb on the first free display number from
# FIRST to LAST and exports DISPLAY; exits 77 (skipped) when none comes up. Several
# suites may start at once, so a server that fails to come up makes us try the
# next number.
start_xvfb() {
    local name=$1 n display=""
    for n in $(seq "$2" "$3"); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        if wait_for xdpyinfo -display ":$n" >/dev/null 2>&1; then
            display=":$n"
            break
        fi
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    if [ -z "$display" ]; then
        echo "$name: no X display came up; skipping" >&2
        cat "$work/xvfb.log" >&2
        exit 77
    fi
    export DISPLAY="$display"
}
