#!/usr/bin/env bash
# scripts/setup.sh passes the job count JOBS to every build and test command it
# runs, and refuses a JOBS that is no job count. Runs a copy of the script with
# stand-ins for cmake, ctest, dpkg-query and the programs it starts.
set -euo pipefail

source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/repo/scripts" "$work/bin" "$work/repo/build/examples/demo" "$work/repo/build-tests"
cp "$source_dir/scripts/setup.sh" "$work/repo/scripts/"
log="$work/calls.log"
for tool in cmake ctest; do
    printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "$tool" "$log" > "$work/bin/$tool"
done
# Every package counts as installed, so nothing is fetched.
printf '#!/bin/sh\necho "install ok installed"\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' > "$work/repo/scripts/run-demo-server.sh"
printf '#!/bin/sh\nexit 0\n' > "$work/repo/scripts/test-sanitizers.sh"
printf '#!/bin/sh\nexit 0\n' > "$work/repo/scripts/fuzz.sh"
# The Windows step reports the jobs it was given.
printf '#!/bin/sh\necho "test-windows -j$WINDOWS_JOBS qt -j$WINDOWS_QT_JOBS" >> "%s"\n' "$log" \
    > "$work/repo/scripts/test-windows.sh"
printf '#!/bin/sh\nexit 0\n' > "$work/repo/build/examples/demo/framework-demo"
chmod +x "$work/bin/"* "$work/repo/build/examples/demo/framework-demo"

fail() {
    echo "FAIL: $*" >&2
    cat "$log" >&2 2>/dev/null || true
    exit 1
}

for mode in demo test; do
    : > "$log"
    # The test command itself may run this with its own Windows job counts set.
    env -u WINDOWS_JOBS -u WINDOWS_QT_JOBS PATH="$work/bin:$PATH" JOBS=3 \
        bash "$work/repo/scripts/setup.sh" "$mode" > /dev/null
    parallel=$(grep -E -- '--build|^ctest' "$log" || true)
    [ -n "$parallel" ] || fail "$mode: no build command ran"
    if grep -E -- '--build|^ctest|^test-windows' "$log" | grep -v -- '-j3\b' > /dev/null; then
        fail "$mode: a command ignores JOBS=3"
    fi
done
grep -q -- '^test-windows -j3 qt -j3$' "$log" || fail "test: the Windows step did not run with JOBS=3"

for bad in 0 -2 four "3; true"; do
    if PATH="$work/bin:$PATH" JOBS=$bad bash "$work/repo/scripts/setup.sh" demo > /dev/null 2>&1; then
        fail "JOBS='$bad' was accepted"
    fi
done
echo "PASS"
