#!/usr/bin/env bash
# Builds the benchmarks in release mode, in a folder of their own, runs them
# and prints the table: for each job and size our time beside nlohmann json's
# alone (the floor), the ratio, our bytes and entries per second, how cost
# per entry grows from 10,000 to 1,000,000 entries, and the heap peak of
# reading the largest record as a multiple of its text size.
#   scripts/bench.sh [benchmark flags...]
# The build is the workflow preset bench, in build/bench.
# Environment: OXEL_BENCH_REPETITIONS (default 5).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/bench
repetitions=${OXEL_BENCH_REPETITIONS:-5}

cd "$root"
bash scripts/install-deps.sh core bench
cmake --workflow --preset bench >/dev/null

echo "== machine"
echo "cpu:      $(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2- | sed 's/^ *//'), $(nproc) logical cores"
echo "memory:   $(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo 2>/dev/null)"
echo "system:   $(uname -srm)"
echo "compiler: $(${CXX:-c++} --version | head -n1)"
echo "load:     $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null) (1, 5, 15 min)"
echo

# Repetitions in random order spread other load on the machine evenly over
# our side and the floor's; the table uses the median of the repetitions.
"$build/bin/oxel_bench" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true "$@"
echo
echo "== the reader's stages: the recogniser alone (no host), then each stage in turns with the host's own operations"
"$build/bin/oxel_bench_reader_stages" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true |
    grep -a -E '_median|^Benchmark'
echo
echo "== heap peak of reading and writing the largest record"
"$build/bin/oxel_read_peak_memory" 1000000
