#!/usr/bin/env bash
# Builds the library, the tools, the demo and every test suite with AddressSanitizer
# (LeakSanitizer included) and UndefinedBehaviorSanitizer, and runs the whole suite.
# Any report fails the suite that made it; LeakSanitizer ignores only the system's
# D-Bus library (scripts/lsan.supp).
#
#   scripts/test-sanitizers.sh [BUILD_DIR [CTEST_ARGS...]]   (default: build-sanitize)
#
# SANITIZE_JOBS sets the build's and ctest's parallel jobs (default: all processors).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build-sanitize}
jobs=${SANITIZE_JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRAMEWORK_SANITIZE=ON \
    -DFRAMEWORK_BUILD_BENCH=OFF
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$repo/scripts/lsan.supp:print_suppressions=0}

cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" -LE wayland "${@:2}"
# The system's Wayland client library and the toolkit's Wayland plugin leave
# allocations behind at exit, the plugin's from a module already unloaded (which no
# suppression can name): the Wayland suites run with leak checking off, everything
# else as above.
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 QT_QPA_PLATFORM=offscreen \
    ctest --output-on-failure -j"$jobs" -L wayland "${@:2}"
