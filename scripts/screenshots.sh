#!/bin/bash
# Takes the README's pictures of the framed demo windows:
#
#   scripts/screenshots.sh [BUILD_DIR]      (default: build)
#
# Runs the already built demo (BUILD_DIR/examples/demo/framework-demo) on a private
# X display with openbox (scripts/run-with-openbox.sh), once per skin, with the
# framed sample dialog open beside the main window, and saves what the X server
# shows of both, shaped outline included, into docs/images/:
#   framed-window-<skin>.png, framed-dialog-<skin>.png (Daylight, Midnight, Plain),
#   main-window-<skin>.png, widgets-<skin>.png (the widget gallery page),
#   main-window-de.png, main-window-zh_CN.png, hosted-main-window.png and
#   native-main-window.png,
# and of the standard dialogs, each opened by the demo at start (the update prompt fed
# by the development update server, started here on a free port):
#   dialog-message-<skin>.png, dialog-about-<skin>.png, dialog-update-<skin>.png (Daylight, Midnight),
#   updates-page-daylight.png (the Updates page after a check of the signed answer)
# and of the Pickers page's colour and font dialogs, and the start-up picture once:
#   color-dialog-<skin>.png, font-dialog-<skin>.png (Daylight, Midnight), splash.png
# Every start but the one for the start-up picture skips it (--no-splash).
# Then it runs the demo once more as a client of a private Wayland compositor
# (scripts/run-with-weston.sh) and saves the compositor's whole output as
#   wayland-demo-daylight.png
# It builds nothing. Needs xdotool and ImageMagick (import, convert, display), and
# weston with qt6-wayland for the last picture (skipped without them).
set -eu

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# A Wayland client cannot say where its windows are; the compositor places them
# (weston: anywhere on its output), so the picture is the whole output.
if [ "${1:-}" = "--inside-wayland" ]; then
    work="$(mktemp -d "${TMPDIR:-/tmp}/screenshots.XXXXXX")"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
    mkdir -p "$XDG_CONFIG_HOME"
    "$2" --skin Daylight --show-dialog --no-splash >"$work/demo.log" 2>&1 &
    demo_pid=$!
    sleep 4
    # The pointer out of the way, over the panel (the compositor draws it itself).
    command -v xdotool >/dev/null 2>&1 && xdotool mousemove 640 16 && sleep 0.3
    import -window root "$root/docs/images/wayland-demo-daylight.png"
    echo "screenshots: $root/docs/images/wayland-demo-daylight.png"
    kill "$demo_pid" 2>/dev/null
    wait "$demo_pid" 2>/dev/null || true
    rm -rf "$work"
    exit 0
fi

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
    bash "$root/scripts/run-with-openbox.sh" bash "$0" --inside-display "$demo"
    status=0
    bash "$root/scripts/run-with-weston.sh" bash "$0" --inside-wayland "$demo" || status=$?
    if [ "$status" -eq 77 ]; then
        echo "screenshots: no Wayland compositor; wayland-demo-daylight.png left as it is" >&2
        status=0
    fi
    exit "$status"
fi

demo="$2"
out="$root/docs/images"
mkdir -p "$out"
work="$(mktemp -d "${TMPDIR:-/tmp}/screenshots.XXXXXX")"
demo_pid=""
server_pid=""
# (Under set -e a failing command here would end the script with its status: the
# update server's wait reports 143, its stop by SIGTERM, so every step is guarded.)
cleanup() {
    local pid
    for pid in $demo_pid $server_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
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

# Saves the screen around window `id` (with a margin, and `top` more pixels above
# for a window manager's title bar) as `file`.
shoot() {
    local id=$1 file=$2 top=${3:-0} X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$id")"
    local m=14
    local x=$((X > m ? X - m : 0)) y=$((Y > m + top ? Y - m - top : 0))
    import -window root -crop "$((WIDTH + 2 * m))x$((HEIGHT + 2 * m + top))+$x+$y" +repage "$file"
    echo "screenshots: $file"
}

# Prints the id of the first visible window whose name matches `pattern`, waiting up
# to ten seconds; nothing when none shows.
wait_for_window() {
    local pattern=$1 id=""
    for _ in $(seq 1 100); do
        id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

for skin in Daylight Midnight Plain; do
    "$demo" --skin "$skin" --show-dialog --no-splash >"$work/demo.log" 2>&1 &
    demo_pid=$!
    dialog="$(wait_for_window '^Framed dialog$')"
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

# The demo's windows of process `pid`, one "id width height" line each.
windows_of() {
    local id X Y WIDTH HEIGHT SCREEN WINDOW
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "$id $WIDTH $HEIGHT"
    done
}

# Starts the demo with `$@`, waits for `count` windows and leaves their list in $work/windows.
start_demo() {
    local count=$1
    shift
    "$demo" --no-splash "$@" >"$work/demo.log" 2>&1 &
    demo_pid=$!
    for _ in $(seq 1 100); do
        windows_of "$demo_pid" >"$work/windows"
        [ "$(wc -l <"$work/windows")" -ge "$count" ] && break
        sleep 0.1
    done
    if [ "$(wc -l <"$work/windows")" -lt "$count" ]; then
        echo "screenshots: the demo's windows did not appear" >&2
        cat "$work/demo.log" >&2
        exit 1
    fi
    sleep 1.5
}

stop_demo() {
    kill "$demo_pid" 2>/dev/null
    wait "$demo_pid" 2>/dev/null || true
    demo_pid=""
}

# The window of the given width in $work/windows.
window_of_width() {
    awk -v w="$1" '$2 == w { print $1; exit }' "$work/windows"
}

# The main window under each skin, on its first page and on the widget gallery.
for skin in Daylight Midnight Compact Plain; do
    lower="$(echo "$skin" | tr '[:upper:]' '[:lower:]')"
    start_demo 1 --skin "$skin" -l en
    shoot "$(head -n 1 "$work/windows" | cut -d' ' -f1)" "$out/main-window-$lower.png"
    stop_demo
    start_demo 1 --skin "$skin" -l en --page galleryPage
    shoot "$(head -n 1 "$work/windows" | cut -d' ' -f1)" "$out/widgets-$lower.png"
    stop_demo
done

# In German and in Chinese (the demo command installs a CJK font).
for language in de zh_CN; do
    start_demo 1 --skin Daylight -l "$language"
    shoot "$(head -n 1 "$work/windows" | cut -d' ' -f1)" "$out/main-window-$language.png"
    stop_demo
done

# The hosted QMainWindow and the native-frame window.
start_demo 2 --skin Midnight -l en --show-window hosted
shoot "$(window_of_width 660)" "$out/hosted-main-window.png"
stop_demo
start_demo 2 --skin Daylight -l en --show-window native
shoot "$(window_of_width 620)" "$out/native-main-window.png" 24
stop_demo

# The standard dialogs, each over the demo window, under the same two skins.
build_dir="$(cd "$(dirname "$demo")/../.." && pwd)"
server="$build_dir/tools/framework-update-server/framework-update-server"
"$server" --port 0 --answer "$build_dir/examples/demo/update/answer.xml" \
    --signing-key "$build_dir/examples/demo/update/maker.key" --files "$build_dir/examples/demo/update/files" 2>"$work/server.log" &
server_pid=$!
port=""
for _ in $(seq 1 100); do
    port="$(sed -n 's|^listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$work/server.log")"
    [ -n "$port" ] && break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "screenshots: the update server did not start" >&2
    cat "$work/server.log" >&2
    exit 1
fi

# The Updates page after a check against the signing server: the signed answer, its
# installer, the channel and the skipped version.
start_demo 1 --skin Daylight -l en --page updatePage --check-updates --update-url "http://127.0.0.1:$port/update"
sleep 1
shoot "$(head -n 1 "$work/windows" | cut -d' ' -f1)" "$out/updates-page-daylight.png"
stop_demo

for skin in Daylight Midnight; do
    lower="$(echo "$skin" | tr '[:upper:]' '[:lower:]')"
    for dialog in message about update; do
        case "$dialog" in
            message) title='^Message box$' ;;
            about) title='^About$' ;;
            update) title='^Update$' ;;
        esac
        "$demo" --skin "$skin" --no-splash --open-dialog "$dialog" --update-url "http://127.0.0.1:$port/update" \
            >"$work/demo.log" 2>&1 &
        demo_pid=$!
        id="$(wait_for_window "$title")"
        if [ -z "$id" ]; then
            echo "screenshots: the $dialog dialog did not appear" >&2
            cat "$work/demo.log" >&2
            exit 1
        fi
        sleep 1.5
        shoot "$id" "$out/dialog-$dialog-$lower.png"
        kill "$demo_pid" 2>/dev/null
        wait "$demo_pid" 2>/dev/null || true
        demo_pid=""
    done
done

# The colour and font dialogs of the Pickers page; the first start also shoots the
# splash, the demo's only window until its main window is built.
for skin in Daylight Midnight; do
    lower="$(echo "$skin" | tr '[:upper:]' '[:lower:]')"
    "$demo" --skin "$skin" -l en --show-pickers --splash-hold 2500 >"$work/demo.log" 2>&1 &
    demo_pid=$!
    if [ "$skin" = Daylight ]; then
        splash=""
        for _ in $(seq 1 100); do
            splash="$(xdotool search --onlyvisible --pid "$demo_pid" 2>/dev/null | head -n 1 || true)"
            [ -n "$splash" ] && break
            sleep 0.1
        done
        sleep 1
        [ -n "$splash" ] && shoot "$splash" "$out/splash.png"
    fi
    color="$(wait_for_window '^Select Color$')"
    [ -z "$color" ] && color="$(wait_for_window '^Select Color$')" # after the splash's hold
    font="$(wait_for_window '^Select Font$')"
    if [ -z "$color" ] || [ -z "$font" ]; then
        echo "screenshots: the colour and font dialogs did not appear" >&2
        cat "$work/demo.log" >&2
        exit 1
    fi
    sleep 1.5
    shoot "$color" "$out/color-dialog-$lower.png"
    shoot "$font" "$out/font-dialog-$lower.png"
    kill "$demo_pid" 2>/dev/null
    wait "$demo_pid" 2>/dev/null || true
    demo_pid=""
done
