#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time on a copy of
# its seed corpus. Any crash, leak, timeout or broken property fails the run;
# the inputs that caused them are kept under the findings folder. Inputs
# grow up to a megabyte, so that a reader slower than linear on some shape
# shows as a unit past the timeout: a megabyte of any shape takes under two
# seconds here, sanitizers and checks included.
#
#   scripts/fuzz.sh [seconds-per-target] [workers-per-target]
#                       (defaults: 60 and 1)
#
# Environment: OXEL_FUZZ_OUT (default build/fuzz/fuzz-out: grown corpora,
# logs and findings), OXEL_FUZZ_TARGETS (default: every target),
# OXEL_FUZZ_ARGS (more libFuzzer flags). The build is the preset fuzz, in
# build/fuzz.
set -euo pipefail

seconds=${1:-60}
workers=${2:-1}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/fuzz
out=${OXEL_FUZZ_OUT:-$build/fuzz-out}
targets=${OXEL_FUZZ_TARGETS:-phantom_reader face_delta_reader face_delta_writer}
read -r -a extra_args <<<"${OXEL_FUZZ_ARGS:-}"

cd "$root"
bash scripts/install-deps.sh core fuzz
# Only the fuzz targets: they link the library's objects, so no shared
# library has to be linked against the sanitizers' runtimes.
OXEL_WERROR=${OXEL_WERROR:-ON} cmake --workflow --preset fuzz

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
for target in $targets; do
    corpus=$out/corpus/$target
    findings=$out/findings/$target
    logs=$out/logs/$target
    mkdir -p "$corpus" "$findings" "$logs"
    rm -f "$logs"/*.log
    started=$logs/started
    touch "$started"
    args=(
        -dict="$root/fuzz/json.dict"
        -max_total_time="$seconds"
        -max_len=1048576
        -timeout=10
        -rss_limit_mb=2048
        -artifact_prefix="$findings/"
        -print_final_stats=1
    )
    # Several workers share the grown corpus and each run the whole time.
    if [[ $workers -gt 1 ]]; then args+=(-jobs="$workers" -workers="$workers"); fi
    echo "fuzz: $target for ${seconds}s with $workers worker(s)"
    set +e
    (cd "$logs" && "$build/bin/${target}_fuzzer" "${args[@]}" "${extra_args[@]}" "$corpus" "$root/fuzz/corpus/$target" \
        >"$logs/main.log" 2>&1)
    code=$?
    set -e
    # main.log has every worker's final statistics, also with -jobs.
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/main.log" | awk '{n += $1} END {print n + 0}')
    found=$(find "$findings" -type f -newer "$started" | wc -l)
    echo "fuzz: $target ran $runs inputs; exit $code; $found finding(s) in $findings"
    if [[ $code -ne 0 || $found -ne 0 ]]; then
        status=1
        tail -n 40 "$logs"/*.log >&2
    fi
done
exit $status
