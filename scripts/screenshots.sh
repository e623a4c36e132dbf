#!/bin/bash
# Takes the README's pictures of the framed demo windows:
#
#   scripts/screenshots.sh [BUILD_DIR]      (default: build)
#
# Runs the already built demo (BUILD_DIR/examples/demo/framework-demo) on a private
# X display with openbox (scripts/run-with-openbox.sh), once per skin, with the
# framed sample dialog open beside the main window, and saves what the X server
# shows of both, shaped outline included, into docs/images/:
#   framed-window-<skin>.png, framed-dialog-<skin>.png (Daylight, Midnight, Plain)
# It builds nothing. Needs xdotool and ImageMagick (import, convert, display).
set -eu

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${1:-}" != "--inside-display" ]; then
    build="${1:-build}"
    case "$build" in /*) ;; *) build="$root/$build" ;; esac
    demo="$build/examples/demo/framework-demo"
    if [ ! -x "$demo" ]; then
        echo "screenshots: $demo not found; build the demo first" >&2
        exit 1
    fi
    for tool in xdotool import convert display; do
        command -v "$tool" >/dev/null 2>&1 || { echo "screenshots: $tool is not installed" >&2; exit 1; }
    done
    exec bash "$root/scripts/run-with-openbox.sh" bash "$0" --inside-display "$demo"
fi

demo="$2"
out="$root/docs/images"
mkdir -p "$out"
work="$(mktemp -d "${TMPDIR:-/tmp}/screenshots.XXXXXX")"
demo_pid=""
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null && wait "$demo_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The demo keeps its settings in a home of its own, never the user's.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$HOME/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A plain desktop, so that the windows' rounded corners show against it.
convert -size 1280x800 xc:'#6f8fb3' "$work/desktop.png"
# (display sets the background and then reports failure: ignore its status.)
display -window root "$work/desktop.png" || true

# Saves the screen around window `id` (with a margin) as `file`.
shoot() {
    local id=$1 file=$2 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$id")"
    local m=14
    local x=$((X > m ? X - m : 0)) y=$((Y > m ? Y - m : 0))
    import -window root -crop "$((WIDTH + 2 * m))x$((HEIGHT + 2 * m))+$x+$y" +repage "$file"
    echo "screenshots: $file"
}

for skin in Daylight Midnight Plain; do
    "$demo" --skin "$skin" --show-dialog >"$work/demo.log" 2>&1 &
    demo_pid=$!
    dialog=""
    for _ in $(seq 1 100); do
        dialog="$(xdotool search --onlyvisible --name '^Framed dialog$' 2>/dev/null | head -n 1 || true)"
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    if [ -z "$dialog" ]; then
        echo "screenshots: the demo's windows did not appear" >&2
        cat "$work/demo.log" >&2
        exit 1
    fi
    window=""
    for id in $(xdotool search --onlyvisible --pid "$demo_pid" 2>/dev/null); do
        [ "$id" != "$dialog" ] && window="$id"
    done
    sleep 1.5
    lower="$(echo "$skin" | tr '[:upper:]' '[:lower:]')"
    shoot "$window" "$out/framed-window-$lower.png"
    shoot "$dialog" "$out/framed-dialog-$lower.png"
    kill "$demo_pid" 2>/dev/null
    wait "$demo_pid" 2>/dev/null || true
    demo_pid=""
done
