#!/usr/bin/env bash
# Starts the built demo with hostile or broken installed files, one case at a time, on
# a private X display with openbox, and prints how long each took to show its window
# and to close it again from the keyboard (File > Exit), with the title it came up with
# (the product's name, or the executable's name when the product files gave none):
#
#   scripts/demo-hostile-files.sh [BUILD_DIR]      (default: build-tests)
#
# Each case runs in a scratch copy of the demo's folder with a private home. A case
# that shows no window within 120 s, or does not close within 30 s, is reported so.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ "${1:-}" != --inside-display ]]; then
    build=${1:-$root/build-tests}
    [[ -x "$build/examples/demo/framework-demo" ]] || { echo "no demo in $build" >&2; exit 1; }
    exec bash "$root/scripts/run-with-openbox.sh" bash "$0" --inside-display "$build/examples/demo"
fi
demo_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/demo-hostile.XXXXXX")
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

garbage_product() {
    head -c 4096 /dev/urandom >"$1/product/product.info"
    head -c 4096 /dev/urandom >"$1/product/product_extend.xml"
    head -c 4096 /dev/urandom >"$1/product/affiliate.xml"
    head -c 512 /dev/urandom >"$1/aff.ini"
}
nested_product() {
    rm -f "$1/product/product.info"
    python3 -c 'import sys; sys.stdout.write("<r><Company>" + "<a>" * 8700000 + "</a>" * 8700000 + "</Company></r>")' \
        >"$1/product/product.xml"
}
deep_product() {
    rm -f "$1/product/product.info"
    python3 -c 'import sys; sys.stdout.write("<r><Company>" + "<a>" * 140000 + "</a>" * 140000 + "</Company></r>")' \
        >"$1/product/product.xml"
}
corrupt_skin() {
    # One byte of the package's tree: the first folder's children far beyond the file.
    python3 - "$1/skin/Midnight.rcc" <<'PY'
import struct, sys
path = sys.argv[1]
b = bytearray(open(path, 'rb').read())
tree = struct.unpack('>I', b[8:12])[0]
b[tree + 22 + 10] = 0x7f
open(path, 'wb').write(b)
PY
}
deep_skin() {
    python3 - "$1/skin/Daylight/Framework" <<'PY'
import os, sys
fd = os.open(sys.argv[1], os.O_RDONLY)
for level in range(5000):
    os.mkdir('d', dir_fd=fd)
    inner = os.open('d', os.O_RDONLY, dir_fd=fd)
    os.close(fd)
    fd = inner
PY
}
broken_languages() {
    head -c 216 "$1/language/de.rcc" >"$1/language/de.cut" && mv "$1/language/de.cut" "$1/language/de.rcc"
    python3 - "$1/language/zh_CN.rcc" <<'PY'
import struct, sys
path = sys.argv[1]
b = bytearray(open(path, 'rb').read())
tree, data = struct.unpack('>II', b[8:16])
for i in range(1, 64):
    node = tree + 22 * i
    if node + 22 > len(b):
        break
    if not struct.unpack('>H', b[node + 4:node + 6])[0] & 2:
        offset = data + struct.unpack('>I', b[node + 10:node + 14])[0]
        b[offset:offset + 4] = struct.pack('>I', 0x7fff0000)
open(path, 'wb').write(b)
PY
}
everything() {
    garbage_product "$1"; rm -f "$1/product/product.info"; nested_product "$1"
    corrupt_skin "$1"; deep_skin "$1"; broken_languages "$1"
}

run_case() {
    local name=$1 prepare=$2
    shift 2
    local dir=$work/$name
    mkdir -p "$dir"
    cp -a "$demo_dir/framework-demo" "$demo_dir/product" "$demo_dir/skin" "$demo_dir/language" "$dir"/
    [[ -d "$demo_dir/affiliate" ]] && cp -a "$demo_dir/affiliate" "$dir"/
    [[ $prepare == none ]] || "$prepare" "$dir"
    local home=$dir/home
    mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
    local start shown closed pid window title
    start=$(now)
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
        XDG_RUNTIME_DIR=$home/runtime "$dir/framework-demo" "$@" >"$dir/demo.log" 2>&1 &
    pid=$!
    # Until a window shows, the program ends, or 120 s have passed.
    xdotool search --sync --onlyvisible --pid "$pid" >"$dir/window" 2>/dev/null &
    local search=$!
    while kill -0 "$search" 2>/dev/null && kill -0 "$pid" 2>/dev/null \
        && (($(date +%s) - ${start%.*} < 120)); do
        sleep 0.02
    done
    kill "$search" 2>/dev/null || true
    wait "$search" 2>/dev/null || true
    window=$(head -n1 "$dir/window")
    if [[ -z "$window" ]]; then
        if kill -0 "$pid" 2>/dev/null; then
            printf '%-34s no window within 120 s (still starting)\n' "$name"
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        else
            wait "$pid" 2>/dev/null && status=0 || status=$?
            printf '%-34s ended after %5s s without a window (exit %s)\n' "$name" "$(elapsed "$start" "$(now)")" "$status"
        fi
        return
    fi
    shown=$(now)
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    sleep 0.5
    local asked
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+f 2>/dev/null || true
    sleep 0.3
    asked=$(now)
    xdotool key x 2>/dev/null || true
    if timeout 30 tail -s 0.01 --pid="$pid" -f /dev/null; then
        closed=$(now)
        wait "$pid" 2>/dev/null && status=0 || status=$?
        printf '%-34s shown after %5s s, closed %4s s after asked (exit %s); title "%s"\n' "$name" \
            "$(elapsed "$start" "$shown")" "$(elapsed "$asked" "$closed")" "$status" "$title"
    else
        printf '%-34s shown after %5s s, did not close within 30 s\n' "$name" "$(elapsed "$start" "$shown")"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$dir"
}

run_case "shipped files" none
run_case "product folder of garbage" garbage_product
run_case "1 MB nested product.xml" deep_product
run_case "50 MB nested product.xml" nested_product
run_case "corrupted skin package" corrupt_skin --skin Midnight
run_case "skin with 5000 nested folders" deep_skin
run_case "broken language packages (de)" broken_languages -l de
run_case "broken language packages (zh_CN)" broken_languages -l zh_CN
run_case "all of them" everything -l de --skin Midnight
