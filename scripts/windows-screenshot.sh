#!/bin/bash
# Takes the README's picture of the demo built for Windows, running under Wine on
# Qt's windows platform:
#
#   scripts/windows-screenshot.sh [BUILD_DIR]      (default: build-windows/shared)
#
# Starts the demo (BUILD_DIR/examples/demo/framework-demo.exe, through BUILD_DIR/wine-run)
# on a private Xvfb display with openbox, waits until it has drawn, and saves the
# screen into docs/images/demo-wine.png. It builds nothing; needs ImageMagick.
set -eu

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-windows/shared}" && pwd)"
demo="$build/examples/demo/framework-demo.exe"
[ -f "$demo" ] || { echo "windows-screenshot: no $demo; build for Windows first" >&2; exit 1; }
out="$root/docs/images/demo-wine.png"

# Inside the display: the demo in the background, the picture after it settled,
# then the demo is ended by its process id.
shoot='
    "$1" --windows-platform --in-display "$2" --no-splash &
    demo=$!
    sleep 12
    import -window root "$3"
    kill "$demo" 2>/dev/null
    wait "$demo" 2>/dev/null
    exit 0'
FRAMEWORK_WINE_TIMEOUT=30 FRAMEWORK_WINE_PREFIX="$(sed -n 's/^export FRAMEWORK_WINE_PREFIX="\(.*\)"$/\1/p' "$build/wine-run")" \
FRAMEWORK_WINE_LAUNCHER="$build/tests/windows/winelauncher.exe" \
FRAMEWORK_WINE_PATH="$(sed -n 's/^export FRAMEWORK_WINE_PATH="\(.*\)"$/\1/p' "$build/wine-run")" \
    bash "$root/scripts/run-with-openbox.sh" bash -c "$shoot" shoot "$root/scripts/wine-run.sh" "$demo" "$out"
echo "windows-screenshot: $out"
