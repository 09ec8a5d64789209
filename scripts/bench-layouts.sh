#!/usr/bin/env bash
# Times ours beside the host's own operations, in turns, over several code
# layouts, and prints per benchmark the median and the quartiles of the
# ratios over all of them.
#
# How fast a loop runs here depends on where its code lies: the alignment
# of its functions and loops, and which branches share a predictor's
# slots. An unrelated change to the benchmarks' own code can move the host's
# own side, and so a small record's ratio, by 0.05 or more. So the
# benchmarks are built with four alignments of functions and loops, each
# benchmark binary runs over each build's libraries (ours and the
# stand-in), and each pair is one layout.
#   scripts/bench-layouts.sh [rounds] [benchmark filter]
# Defaults: 2 rounds; the reads in turns up to 100 entries. Builds in
# build/bench-layout-<n>. Environment: OXEL_BENCH_CORE, the core every run
# is pinned to (default 1, or 0 on a machine of one core).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-2}
filter=${2:-'(FaceDeltaRead|FaceDeltaWrite)/InTurns/(1|4|16|64|100)$'}
core=${OXEL_BENCH_CORE:-$(($(nproc) > 1 ? 1 : 0))}

cd "$root"
bash scripts/install-deps.sh core bench

layouts=(
    ""
    "-falign-functions=32 -falign-loops=32"
    "-falign-functions=64 -falign-loops=64"
    "-falign-functions=64 -falign-jumps=32 -falign-loops=16"
)
for layout in "${!layouts[@]}"; do
    build=build/bench-layout-$layout
    cmake --preset bench -B "$build" -DCMAKE_CXX_FLAGS="${layouts[$layout]}" >/dev/null
    cmake --build "$build" --target oxel_bench >/dev/null
done

ratios=$(mktemp)
out=$(mktemp)
trap 'rm -f "$ratios" "$out"' EXIT
for ((round = 1; round <= rounds; ++round)); do
    for binary in "${!layouts[@]}"; do
        for libraries in "${!layouts[@]}"; do
            LD_LIBRARY_PATH=$root/build/bench-layout-$libraries/lib taskset -c "$core" \
                "build/bench-layout-$binary/bin/oxel_bench" --benchmark_filter="$filter" \
                --benchmark_out="$out" --benchmark_out_format=json >/dev/null 2>&1
            # Each benchmark's name, then its counter, one key a line.
            awk -F'"' '/"name":/ { name = $4 }
                       /"ours_per_host":/ { value = $3; gsub(/[:, ]/, "", value); print name, value }' \
                "$out" >>"$ratios"
        done
    done
done

echo "ours / the host's own operations, timed in turns, over ${#layouts[@]} x ${#layouts[@]} layouts" \
    "and $rounds round(s):"
printf '%-32s %8s %8s %8s %8s %8s %5s\n' benchmark least "1st q." median "3rd q." most runs
sort -k1,1V -k2,2g "$ratios" | awk '
    function report() {
        printf "%-32s %8.3f %8.3f %8.3f %8.3f %8.3f %5d\n", name, v[1], v[int((n + 3) / 4)],
            (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2), v[int((3 * n + 3) / 4)], v[n], n
    }
    $1 != name { if (n) report(); name = $1; n = 0 }
    { v[++n] = $2 }
    END { if (n) report() }'
