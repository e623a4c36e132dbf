#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer over the whole library) and runs them.
#
#   scripts/fuzz.sh --check [TARGET...]     replay every seed and reproducer once, then
#                                           fuzz each target for FUZZ_CHECK_SECONDS (5)
#   scripts/fuzz.sh SECONDS [TARGET...]     fuzz each target for SECONDS
#   scripts/fuzz.sh --runs N [TARGET...]    fuzz each target for N runs
#
# Without TARGETs, every target runs; FUZZ_JOBS (default 4) run at the same time.
# Build tree and results: FUZZ_BUILD_DIR (default build-fuzz in the repository), with
# corpus/<target> (the growing corpus, seeded from fuzz/corpus), findings/<target>
# (inputs that crashed, leaked or hung) and logs/<target>.log. Exit status 0 when no
# target found anything, 1 otherwise.
set -euo pipefail
shopt -s nullglob

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$repo/build-fuzz}
jobs=${FUZZ_JOBS:-4}
check_seconds=${FUZZ_CHECK_SECONDS:-5}

mode=time
limit=
case "${1:-}" in
--check) mode=check; shift ;;
--runs) mode=runs; limit=${2:?--runs needs a number}; shift 2 ;;
'' | -*) echo "usage: $0 --check | SECONDS | --runs N [TARGET...]" >&2; exit 2 ;;
*) limit=$1; shift ;;
esac

compiler=$(command -v clang++-14 || command -v clang++ || true)
if [[ -z "$compiler" ]]; then
    echo "fuzz: clang++ not found (install clang-14 libclang-rt-14-dev libfuzzer-14-dev)" >&2
    exit 1
fi
mkdir -p "$build"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
    -DFRAMEWORK_BUILD_FUZZ=ON -DFRAMEWORK_BUILD_TESTS=OFF -DFRAMEWORK_BUILD_DEMO=OFF \
    -DFRAMEWORK_BUILD_BENCH=OFF >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$jobs" >/dev/null || cmake --build "$build" -j1

targets=("$@")
if ((${#targets[@]} == 0)); then
    for source in "$repo"/fuzz/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        targets+=("${name#fuzz_}")
    done
fi

# A private home for the targets that touch settings, no display, and every report fatal.
export HOME=$build/home XDG_CONFIG_HOME=$build/home/.config XDG_DATA_HOME=$build/home/.local/share
export XDG_CACHE_HOME=$build/home/.cache XDG_RUNTIME_DIR=$build/home/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$repo/fuzz/lsan.supp:print_suppressions=0}
mkdir -p "$build/logs"

# The seed inputs of a target, one path a line: its folder in fuzz/corpus and, for
# the style-sheet target, the demo's own skin sheets (read where they are, so the
# seeds follow the skins).
seed_files() {
    local name=$1
    if [[ -d "$repo/fuzz/corpus/$name" ]]; then
        printf '%s\n' "$repo/fuzz/corpus/$name"/*
    fi
    if [[ $name == stylesheet ]]; then
        find "$repo/examples/demo/skin" "$repo/examples/demo/skin-packages" -name '*.css' | sort
    fi
}

# Copies the seeds of target $1 into folder $2, named by their path in the repository.
copy_seeds() {
    local file relative
    while IFS= read -r file; do
        relative=${file#"$repo"/}
        cp -n "$file" "$2/${relative//\//_}"
    done < <(seed_files "$1")
}

# Runs one target; prints one line of result.
run_target() {
    local name=$1 program=$build/fuzz/fuzz_$1 reproducers=$repo/fuzz/reproducers/$1
    local corpus=$build/corpus/$name findings=$build/findings/$name log=$build/logs/$name.log
    mkdir -p "$corpus" "$findings"
    copy_seeds "$name" "$corpus"
    local -a options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1)
    : >"$log"
    if [[ $mode == check ]]; then
        local -a inputs=()
        mapfile -t inputs < <(seed_files "$name")
        [[ -d "$reproducers" ]] && inputs+=("$reproducers"/*)
        # Each input once, then a short run over a scratch copy of the seeds.
        if ! "$program" "${options[@]}" "${inputs[@]}" >>"$log" 2>&1; then
            echo "$name: FAILED on a seed or reproducer (see $log)"
            return 1
        fi
        local scratch
        scratch=$(mktemp -d "$build/check.XXXXXX")
        copy_seeds "$name" "$scratch"
        if ! "$program" "${options[@]}" -max_total_time="$check_seconds" "$scratch" >>"$log" 2>&1; then
            rm -rf "$scratch"
            echo "$name: FINDING (see $log and $findings)"
            return 1
        fi
        rm -rf "$scratch"
    else
        local -a stop=(-max_total_time="$limit")
        [[ $mode == runs ]] && stop=(-runs="$limit")
        if ! "$program" "${options[@]}" "${stop[@]}" "$corpus" >>"$log" 2>&1; then
            echo "$name: FINDING after $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2) runs (see $log and $findings)"
            return 1
        fi
    fi
    echo "$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{s+=$2} END {print s+0}') runs," \
        "$(grep -oE 'stat::peak_rss_mb: +[0-9]+' "$log" | awk '{print $2}' | sort -n | tail -n1) MB peak, no finding"
}

status=0
running=0
declare -a pids=()
for name in "${targets[@]}"; do
    if [[ ! -x "$build/fuzz/fuzz_$name" ]]; then
        echo "fuzz: no target $name" >&2
        status=1
        continue
    fi
    run_target "$name" &
    pids+=($!)
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || status=1
        running=$((running - 1))
    fi
done
while ((running > 0)); do
    wait -n || status=1
    running=$((running - 1))
done
exit $status
