#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (x86_64-w64-mingw32) from Debian's own qtbase and
# qtsvg source packages, with zstd for mingw from Debian's zstd source package, into a cache
# folder outside the repository, adds OpenSSL's libcrypto (Debian's openssl source
# package) to it, and prints that folder (the Qt prefix) as the last line of its output.
# Qt Svg and OpenSSL are built where the archive gives their sources; without them the
# library builds for Windows without SVG images in skins, or without signature checks.
#
#   scripts/windows-qt.sh            build when not cached, print the prefix
#   scripts/windows-qt.sh --prefix   print the prefix of the cached build, or fail
#
# The cache folder is named after a key of everything the build was configured
# with (source versions, compiler, configure options, toolchain file), so only the
# first run on a machine pays for the build (about 4 minutes on 15 cores):
#   ${FRAMEWORK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/framework}/qt-windows-<key>
# OpenSSL, which Qt does not use (Schannel gives it TLS), is keyed on its own inside it
# (.openssl-<key>), so that adding it or a new openssl source costs no new Qt.
#
# Environment: WINDOWS_QT_JOBS parallel build jobs (default 8, so that a shared
# machine stays usable; CI may give it every core).
#
# Missing packages (mingw-w64 posix compilers, ninja, dpkg-dev) are installed with
# apt-get, and a deb-src entry for Debian's own archive is added when apt has none.
# Exit status: 0 with the prefix printed, 1 when the build failed, 77 when the
# tools or the source packages cannot be had.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${WINDOWS_QT_JOBS:-8}
cache_root=${FRAMEWORK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/framework}
skip_status=77
triplet=x86_64-w64-mingw32
toolchain=$repo/cmake/mingw-w64-x86_64-posix.cmake

log() { printf 'windows-qt: %s\n' "$*" >&2; }

# Qt's configure options. The modules the library uses (Core, Gui, Widgets,
# Network, Xml, Test; Svg from qtsvg), the windows and offscreen platform plugins, Schannel for
# TLS, zstd for compressed resources. The dfsg tarball has no wintab (tablet
# events), and the DirectWrite 3 font database needs Direct2D.
qt_options=(-release -shared -xplatform win32-g++ -nomake examples -nomake tests
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -qt-libjpeg -qt-doubleconversion
    -no-pkg-config -no-opengl -no-dbus -no-icu -no-fontconfig -no-openssl -schannel -zstd
    -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-vulkan
    -no-feature-direct2d -no-feature-androiddeployqt -no-feature-directwrite3
    -no-feature-tabletevent)
# libcrypto as a DLL (libcrypto-3-x64.dll) beside Qt's; C only, no assembler.
openssl_options=(mingw64 shared no-asm no-tests no-module --cross-compile-prefix=$triplet- CC=gcc-posix)
# Debian's qtbase links zstd's shared library (force_shared_libzstd.patch): zstd
# is built as a DLL that sits beside Qt's.
zstd_options=(-DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_TESTS=OFF -DZSTD_BUILD_SHARED=ON
    -DZSTD_BUILD_STATIC=OFF -DZSTD_MULTITHREAD_SUPPORT=ON -DCMAKE_BUILD_TYPE=Release)

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo "$@"
    else
        return 1
    fi
}

# apt runs are serialised with every other user of the machine's apt.
apt_locked() { as_root flock /tmp/apt.lock env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

missing_packages() {
    command -v "$triplet-g++-posix" >/dev/null || echo g++-mingw-w64-x86-64-posix
    command -v "$triplet-windres" >/dev/null || echo binutils-mingw-w64-x86-64
    command -v ninja >/dev/null || echo ninja-build
    command -v dpkg-source >/dev/null || echo dpkg-dev
    command -v cmake >/dev/null || echo cmake
    command -v perl >/dev/null || echo perl
    return 0
}

ensure_packages() {
    local -a needed
    read -r -a needed <<<"$(missing_packages | tr '\n' ' ')"
    ((${#needed[@]} == 0)) && return 0
    log "installing ${needed[*]}"
    apt_locked install -y --no-install-recommends "${needed[@]}" >&2 \
        || { apt_locked update >&2 && apt_locked install -y --no-install-recommends "${needed[@]}" >&2; } \
        || return 1
    read -r -a needed <<<"$(missing_packages | tr '\n' ' ')"
    ((${#needed[@]} == 0))
}

# Debian's archive ships no deb-src entry by default: add one that mirrors the
# binary entries of the deb822 sources file (same archives, suites, keys).
ensure_deb_src() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:' && return 0
    local sources=/etc/apt/sources.list.d/debian.sources
    local target=/etc/apt/sources.list.d/framework-deb-src.sources
    [[ -f $sources ]] || { log "no $sources to take the archive from"; return 1; }
    log "adding deb-src entries ($target) and updating apt's lists"
    sed -e 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$sources" \
        | as_root tee "$target" >/dev/null || return 1
    apt_locked update >&2 || return 1
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'
}

# The newest version apt offers of a source package.
source_version() {
    apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

if [[ ${1:-} == --prefix ]]; then
    found=$(ls -d "$cache_root"/qt-windows-*/.complete 2>/dev/null | head -n 1 || true)
    [[ -n $found ]] || { log "no Qt for Windows in $cache_root"; exit 1; }
    dirname "$found"
    exit 0
fi

# libcrypto for Windows into the Qt prefix $1, from the openssl source package; the
# marker .openssl-<key> says which one is there. Without the source (a mirror that
# lacks it) or when the build fails, the prefix stays without OpenSSL, and the library
# for Windows then checks no signatures (see CMakeLists.txt), saying so.
add_openssl() {
    local prefix=$1 version key marker work
    version=$(source_version openssl)
    [[ -n $version ]] || { log "WARNING: no openssl source package: Qt for Windows stays without OpenSSL"; return 0; }
    key=$(
        {
            echo "openssl $version"
            "$triplet-gcc-posix" --version | head -n 1
            echo "${openssl_options[*]}"
        } | sha256sum | cut -c1-12
    )
    marker=$prefix/.openssl-$key
    [[ -f $marker ]] && return 0
    work=$prefix.openssl-work
    rm -rf "$work"
    mkdir -p "$work"
    local started=$SECONDS
    log "building OpenSSL $version (libcrypto) for Windows into $prefix (-j$jobs)"
    if ! (cd "$work" && apt-get source --download-only "openssl=$version" >download.log 2>&1); then
        tail -n 5 "$work/download.log" >&2
        log "WARNING: cannot download the openssl source package: Qt for Windows stays without OpenSSL"
        rm -rf "$work"
        return 0
    fi
    (
        cd "$work"
        dpkg-source -x openssl_*.dsc openssl >unpack.log 2>&1
        cd openssl
        ./Configure "${openssl_options[@]}" --prefix="$prefix" --libdir=lib >../configure.log 2>&1
        make -j"$jobs" build_libs >../build.log 2>&1
        make install_dev >../install.log 2>&1
    ) || { tail -n 40 "$work"/*.log >&2; log "FAILED: building OpenSSL for Windows (logs in $work)"; return 1; }
    rm -f "$prefix"/.openssl-*
    rm -rf "$work"
    touch "$marker"
    log "OpenSSL built in $((SECONDS - started)) s"
}

ensure_packages || { log "SKIPPED: cannot install the mingw-w64 posix compilers, ninja or dpkg-dev"; exit $skip_status; }
ensure_deb_src || { log "SKIPPED: apt offers no source packages (deb-src)"; exit $skip_status; }
qt_version=$(source_version qt6-base)
svg_version=$(source_version qt6-svg)
zstd_version=$(source_version libzstd)
[[ -n $qt_version && -n $zstd_version ]] \
    || { log "SKIPPED: no qt6-base or libzstd source package"; exit $skip_status; }

# Qt Svg only where the archive really gives its source (some mirrors lack it): the
# key says whether the build has it.
svg_download=$(mktemp -d)
trap 'rm -rf "$svg_download"' EXIT
if [[ -n $svg_version ]] \
    && ! (cd "$svg_download" && apt-get source --download-only "qt6-svg=$svg_version" >download.log 2>&1); then
    log "WARNING: the archive offers no source of qt6-svg $svg_version: Qt for Windows is built without Svg"
    svg_version=""
fi

key=$(
    {
        echo "qt6-base $qt_version" "libzstd $zstd_version"
        [[ -z $svg_version ]] || echo "qt6-svg $svg_version"
        "$triplet-g++-posix" --version | head -n 1
        echo "${qt_options[*]}" "${zstd_options[*]}"
        cat "$toolchain"
        dpkg-query -W -f='${Version}\n' qt6-base-dev-tools 2>/dev/null || true
    } | sha256sum | cut -c1-12
)
prefix=$cache_root/qt-windows-$key
mkdir -p "$cache_root"
# One build per key at a time; a second caller waits and then finds it cached.
exec 9>"$prefix.lock"
flock 9
if [[ -f $prefix/.complete ]]; then
    log "cached: $prefix"
    add_openssl "$prefix" || exit 1
    printf '%s\n' "$prefix"
    exit 0
fi

work=$prefix.work
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
started=$SECONDS
log "building Qt $qt_version and zstd $zstd_version for Windows into $prefix (-j$jobs)"

(
    cd "$work"
    apt-get source --download-only "qt6-base=$qt_version" "libzstd=$zstd_version" >download.log 2>&1
) || { cat "$work/download.log" >&2; log "SKIPPED: cannot download the source packages"; exit $skip_status; }

# Qt records its toolchain file for the projects built against it: a copy inside
# the prefix keeps the prefix usable wherever the repository moves.
mkdir -p "$prefix/share/framework"
cp "$toolchain" "$prefix/share/framework/mingw-w64-x86_64-posix.cmake"
toolchain=$prefix/share/framework/mingw-w64-x86_64-posix.cmake

# --- zstd --------------------------------------------------------------------
(
    cd "$work"
    dpkg-source -x --skip-debianization libzstd_*.dsc zstd >zstd-unpack.log 2>&1
    cmake -S zstd/build/cmake -B zstd-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${zstd_options[@]}" >zstd-configure.log 2>&1
    cmake --build zstd-build -j"$jobs" >zstd-build.log 2>&1
    cmake --install zstd-build >zstd-install.log 2>&1
) || { tail -n 40 "$work"/zstd-*.log >&2; log "FAILED: building zstd for Windows (logs in $work)"; exit 1; }

# --- qtbase --------------------------------------------------------------------
(
    cd "$work"
    dpkg-source -x qt6-base_*.dsc qtbase >qt-unpack.log 2>&1
    mkdir -p qt-build
    cd qt-build
    ../qtbase/configure -prefix "$prefix" "${qt_options[@]}" -qt-host-path /usr \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DFRAMEWORK_WINDOWS_PREFIXES="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        >../qt-configure.log 2>&1
    cmake --build . -j"$jobs" >../qt-build.log 2>&1
    cmake --install . >../qt-install.log 2>&1
) || { tail -n 60 "$work"/qt-*.log >&2; log "FAILED: building Qt for Windows (logs in $work)"; exit 1; }

# --- qtsvg, against the qtbase just installed -----------------------------------
# Where the archive cannot give its source (a mirror without it), Qt is built without
# Svg, and says so: the library for Windows then draws no SVG images of skins.
if [[ -n $svg_version ]]; then (
    cd "$work"
    cp "$svg_download"/qt6-svg_* .
    dpkg-source -x qt6-svg_*.dsc qtsvg >svg-unpack.log 2>&1
    cmake -S qtsvg -B svg-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" -DFRAMEWORK_WINDOWS_PREFIXES="$prefix" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >svg-configure.log 2>&1
    cmake --build svg-build -j"$jobs" >svg-build.log 2>&1
    cmake --install svg-build >svg-install.log 2>&1
) || { tail -n 40 "$work"/svg-*.log >&2; log "FAILED: building Qt Svg for Windows (logs in $work)"; exit 1; }
fi

# The mingw runtime the DLLs need, beside them: Wine finds no other copy.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    path=$("$triplet-g++-posix" -print-file-name="$dll")
    [[ -f $path ]] || { log "FAILED: no mingw runtime $dll"; exit 1; }
    cp "$path" "$prefix/bin/"
done

rm -rf "$work"
touch "$prefix/.complete"
log "built in $((SECONDS - started)) s: $prefix"
add_openssl "$prefix" || exit 1
printf '%s\n' "$prefix"
