// Our side and the host's own operations timed in turns within one
// benchmark. Two separate benchmarks run seconds apart, and this kind of
// machine's speed drifts by 5 to 15 % over that; within one iteration both
// sides see the same speed. Each iteration times a batch of calls of each
// side, the side that goes first taking turns, and keeps the ratio of the
// two; the counter "ours_per_host" is the median of those ratios, which the
// summary table prints beside the separate benchmarks' ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

namespace oxel_bench {

// The median of `values`, in any order; 0 for none.
double MedianOf(std::vector<double> values);

// Calls per batch for a record of `entries`: enough that the clock's own
// cost is small beside the batch, one for records of 64 entries and more.
constexpr std::size_t BatchFor(std::size_t entries) noexcept { return entries >= 64 ? 1 : 64 / entries; }

template <class Job>
double SecondsOfBatch(std::size_t batch, Job& job) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t call = 0; call < batch; ++call) job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `ours` and `host` each do one whole job, as the benchmarks of each side
// alone do.
template <class Ours, class Host>
void TimeInTurns(benchmark::State& state, std::size_t batch, Ours&& ours, Host&& host) {
    std::vector<double> ratios;
    bool hostFirst = true;
    for (auto _ : state) {
        double hostSeconds = 0;
        double oursSeconds = 0;
        if (hostFirst) {
            hostSeconds = SecondsOfBatch(batch, host);
            oursSeconds = SecondsOfBatch(batch, ours);
        } else {
            oursSeconds = SecondsOfBatch(batch, ours);
            hostSeconds = SecondsOfBatch(batch, host);
        }
        hostFirst = !hostFirst;
        if (hostSeconds > 0) ratios.push_back(oursSeconds / hostSeconds);
    }
    state.counters["ours_per_host"] = MedianOf(std::move(ratios));
}

}  // namespace oxel_bench
