#!/usr/bin/env bash
# Builds the library, the demo, the tools and the test suites for 64-bit Windows
# against the Qt for Windows of scripts/windows-qt.sh (built on first use, cached
# after) and runs the suites under Wine: on the offscreen platform, and the window
# suites a second time on Qt's windows platform on a private Xvfb display. A static
# build of the library and the demo checks that FRAMEWORK_BUILD_SHARED=OFF builds.
#
#   scripts/test-windows.sh [BUILD_DIR] [HOST_BUILD_DIR] [-- CTEST_ARGUMENTS...]
#
# BUILD_DIR (default build-windows) holds the shared build (BUILD_DIR/shared), the
# static one (BUILD_DIR/static) and the Wine prefix. HOST_BUILD_DIR, a Linux build of
# this project, gives the host tools the cross build runs (otherwise they are built
# for the host inside BUILD_DIR). WINDOWS_JOBS: parallel jobs (default 8).
#
# Exit status: 0 when everything built and passed, 1 on a failure, 77 when Qt for
# Windows, mingw-w64 or Wine cannot be installed (nothing is tested then).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_root=${1:-$repo/build-windows}
host_build=${2:-}
shift $(($# >= 2 ? 2 : $#))
[[ ${1:-} == -- ]] && shift
jobs=${WINDOWS_JOBS:-8}
skip_status=77
started=$SECONDS

log() { printf 'test-windows: %s\n' "$*"; }
mkdir -p "$build_root"
build_root=$(cd "$build_root" && pwd)

# --- Wine and Xvfb -------------------------------------------------------------
missing=()
[[ -x /usr/lib/wine/wine64 ]] || command -v wine64 >/dev/null || command -v wine >/dev/null || missing+=(wine64 wine)
for tool in Xvfb:xvfb xauth:xauth openbox:openbox xdpyinfo:x11-utils xprop:x11-utils; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; elif sudo -n true 2>/dev/null; then sudo "$@"; else return 1; fi
}
if ((${#missing[@]})); then
    log "installing ${missing[*]}"
    if ! as_root flock /tmp/apt.lock env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >"$build_root/install.log" 2>&1; then
        log "SKIPPED: cannot install ${missing[*]} (see $build_root/install.log); nothing is tested for Windows"
        exit $skip_status
    fi
fi

# --- Qt for Windows ----------------------------------------------------------------
set +e
qt_prefix=$(bash "$repo/scripts/windows-qt.sh" | tail -n 1)
status=${PIPESTATUS[0]}
set -e
if ((status == skip_status)); then
    log "SKIPPED: no Qt for Windows (see the messages above); nothing is tested for Windows"
    exit $skip_status
elif ((status != 0)) || [[ ! -d $qt_prefix/lib/cmake/Qt6 ]]; then
    log "FAILED: building Qt for Windows"
    exit 1
fi
# Where the archive gave no qt6-svg or openssl source, the library builds without SVG
# images in skins or without signature checks: its CMake says so, and so does this.
[[ -d $qt_prefix/lib/cmake/Qt6Svg ]] \
    || log "NOTE: Qt for Windows has no Qt Svg: the library is built without SVG images in skins"
ls "$qt_prefix"/.openssl-* >/dev/null 2>&1 \
    || log "NOTE: Qt for Windows has no OpenSSL: the library is built without signature checks"
qt_done=$SECONDS
log "Qt for Windows: $qt_prefix ($((qt_done - started)) s)"

# --- the cross builds --------------------------------------------------------------
configure_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64-posix.cmake"
    -DFRAMEWORK_WINDOWS_PREFIXES="$qt_prefix" -DCMAKE_PREFIX_PATH="$qt_prefix"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFRAMEWORK_BUILD_BENCH=OFF)
command -v ccache >/dev/null && configure_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [[ -n $host_build && -x $host_build/tools/framework-product-file/framework-product-file
      && -x $host_build/tools/framework-update-key/framework-update-key ]]; then
    configure_args+=(-DFRAMEWORK_HOST_TOOLS_DIR="$(cd "$host_build" && pwd)")
fi

build() {
    local name=$1
    shift
    log "building for Windows: $name"
    cmake -S "$repo" -B "$build_root/$name" "${configure_args[@]}" "$@" >"$build_root/$name-configure.log" 2>&1 \
        || { cat "$build_root/$name-configure.log"; log "FAILED: configuring the $name Windows build"; return 1; }
    cmake --build "$build_root/$name" -j"$jobs" >"$build_root/$name-build.log" 2>&1 \
        || { grep -E -B2 -A12 'error|FAILED' "$build_root/$name-build.log" | head -n 80
             log "FAILED: the $name Windows build (log: $build_root/$name-build.log)"; return 1; }
}
build shared -DFRAMEWORK_BUILD_SHARED=ON -DFRAMEWORK_WINE_PREFIX="$build_root/wineprefix" || exit 1
[[ -f $build_root/shared/src/Framework.dll ]] || { log "FAILED: no Framework.dll"; exit 1; }
build static -DFRAMEWORK_BUILD_SHARED=OFF -DFRAMEWORK_BUILD_TESTS=OFF || exit 1
build_done=$SECONDS
log "built in $((build_done - qt_done)) s"

# --- the suites under Wine ----------------------------------------------------------
set +e
(cd "$build_root/shared" && ctest --output-on-failure -j"$jobs" "$@")
status=$?
set -e
log "suites ran in $((SECONDS - build_done)) s; $((SECONDS - started)) s in all"
if ((status != 0)); then
    log "FAILED: suites under Wine (see above)"
    exit 1
fi
log "OK"
