#!/usr/bin/env bash
# Sets a fresh Debian 12 machine up for the library and then either runs the demo
# or builds and runs every test.
#
#   bash scripts/setup.sh demo    install what is missing, build, start the demo
#   bash scripts/setup.sh test    install what is missing, build, run all tests; then build
#                                 and run them again with sanitizers (scripts/test-sanitizers.sh)
#                                 and replay the fuzz targets' inputs (scripts/fuzz.sh --check)
#
# Works as root or as a user with sudo. Build folders: build/ (demo), build-tests/.
# JOBS sets how many jobs the builds and the tests run at once (default: every core).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "$0: JOBS must be a positive whole number, not '$jobs'" >&2
    exit 2
fi

common_packages=(build-essential cmake git pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-svg-dev
    libgl-dev libxkbcommon-dev libxcb1-dev libudev-dev libssl-dev openssl)
# The fonts are those the suites look up by family and style (tests/scripts/check-test-fonts.sh).
test_packages=(libbenchmark-dev xvfb xauth openbox kwin-x11 fluxbox i3-wm x11-utils xdotool imagemagick weston qt6-wayland bubblewrap
    nginx-light fonts-dejavu-core fonts-dejavu-extra fonts-noto-core fonts-noto-cjk clang-14 libclang-rt-14-dev libfuzzer-14-dev
    dbus-daemon dbus-bin at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
    xdg-desktop-portal xdg-desktop-portal-gtk dconf-gsettings-backend dconf-service libglib2.0-bin
    gsettings-desktop-schemas)
# The demo's Chinese texts need a CJK font.
demo_packages=(fonts-noto-cjk)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

case "$mode" in
demo)
    install_missing "${common_packages[@]}" "${demo_packages[@]}"
    cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release \
        -DFRAMEWORK_BUILD_TESTS=OFF -DFRAMEWORK_BUILD_BENCH=OFF
    cmake --build "$here/build" -j"$jobs"
    # The demo's product asks this development update server on 127.0.0.1:8765.
    bash "$here/scripts/run-demo-server.sh" --background "$here/build"
    exec "$here/build/examples/demo/framework-demo" "${@:2}"
    ;;
test)
    install_missing "${common_packages[@]}" "${test_packages[@]}"
    cmake -S "$here" -B "$here/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$here/build-tests" -j"$jobs"
    (cd "$here/build-tests" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" "${@:2}")
    SANITIZE_JOBS=$jobs bash "$here/scripts/test-sanitizers.sh" "$here/build-sanitize" "${@:2}"
    FUZZ_JOBS=$jobs bash "$here/scripts/fuzz.sh" --check
    ;;
*)
    echo "usage: $0 demo|test" >&2
    exit 2
    ;;
esac
