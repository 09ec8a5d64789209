#!/usr/bin/env bash
# Builds the benchmarks in release mode, in a folder of their own, runs them
# and prints the table: for each job and size our time beside nlohmann json's
# alone (the floor), the ratio, our bytes and entries per second, how cost
# per entry grows from 10,000 to 1,000,000 entries, and the heap peak of
# reading the largest record as a multiple of its text size; last, the
# tables of docs/benchmarks.md in its own Markdown, to paste there.
#   scripts/bench.sh [benchmark flags...]
# The build is the workflow preset bench, in build/bench.
# Environment: OXEL_BENCH_REPETITIONS (default 5).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/bench
repetitions=${OXEL_BENCH_REPETITIONS:-5}
started=$SECONDS
summary=$(mktemp)
stages=$(mktemp)
heap=$(mktemp)
trap 'rm -f "$summary" "$stages" "$heap"' EXIT

cd "$root"
bash scripts/install-deps.sh core bench
cmake --workflow --preset bench >/dev/null

echo "== machine"
echo "cpu:      $(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2- | sed 's/^ *//'), $(nproc) logical cores"
echo "memory:   $(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo 2>/dev/null)"
echo "system:   $(uname -srm)"
echo "compiler: $(${CXX:-c++} --version | head -n1)"
echo "load:     $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null) (1, 5, 15 min)"
echo "commit:   $(git -C "$root" describe --always --dirty 2>/dev/null || echo unknown)"
echo

# Repetitions in random order spread other load on the machine evenly over
# our side and the floor's; the table uses the median of the repetitions.
"$build/bin/oxel_bench" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true "$@" | tee "$summary"
echo
echo "== the reader's stages: the recogniser alone (no host), then each stage in turns with the host's own operations"
"$build/bin/oxel_bench_reader_stages" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true | tee "$stages" |
    grep -a -E '_median|^Benchmark'
echo
echo "== heap peak of reading and writing the largest record"
"$build/bin/oxel_read_peak_memory" 1000000 | tee "$heap"

echo
echo "== the tables of docs/benchmarks.md: commit $(git -C "$root" describe --always --dirty 2>/dev/null || echo unknown)," \
    "load $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null) at the end, $((SECONDS - started)) s"
sed -n '/^The tables of docs\/benchmarks.md/,$p' "$summary"
echo
# The stages' table, the last of their summary.
sed -n '/^| entries | recogniser alone/,$p' "$stages"
echo
# The heap peaks, as multiples of the largest record's text, and the
# transient heap of one read at every size.
awk '
    function thousands(n,    s) {
        s = sprintf("%.0f", n)
        while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", s)
        return s
    }
    /^face delta of/ {
        text = $8
        print "| " thousands($4) " entries, " thousands(text) " bytes of text | peak | result kept | peak on top of the result |"
        print "|---|---:|---:|---:|"
    }
    / peak .* result / {
        for (i = 1; i <= NF; ++i) if ($i == "peak") p = i; else if ($i == "result") r = i
        label = $1
        for (i = 2; i < p; ++i) label = label " " $i
        printf "| %s | %.2f \303\227 text | %.2f \303\227 text | **%.2f \303\227 text** |\n", label, $(p + 4), $(r + 4),
            ($(p + 1) - $(r + 1)) / text
    }
    /^ *entries +text bytes/ {
        print ""
        print "| entries | text bytes | transient bytes | \303\227 text | target |"
        print "|---:|---:|---:|---:|---|"
        rows = 1
        next
    }
    rows && NF == 5 { printf "| %s | %s | %s | %s | %s |\n", thousands($1), thousands($2), thousands($3), $4, $5 }' "$heap"
