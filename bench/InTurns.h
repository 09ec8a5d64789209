// Our side and the host's own operations timed in turns within one
// benchmark. Two separate benchmarks run seconds apart, and this kind of
// machine's speed drifts by 5 to 15 % over that; within one iteration both
// sides see the same speed. Each iteration times a batch of calls of each
// side, the side that goes first taking turns, and keeps the ratio of the
// two; the counter "ours_per_host" is the median of those ratios, which the
// summary prints after its table.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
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

// Threads that wait for each other: each Wait() returns once every one of
// `count` threads has called it, so that the threads of a benchmark run
// the same side at the same time. It spins, yielding: the waits are short.
class SpinBarrier {
public:
    explicit SpinBarrier(unsigned count) noexcept : m_count(count) {}
    void Wait() noexcept;

private:
    const unsigned m_count;
    std::atomic<unsigned> m_arrived{0};
    std::atomic<unsigned> m_generation{0};
};

// The barrier of a benchmark's `threads` threads (1 to 8).
SpinBarrier& BarrierOf(int threads);

// `ours` and `other` each do one whole job, as the benchmarks of each side
// alone do; `turn()` is called before each batch. The counter `name` is the
// median of the iterations' ratios, ours / other, averaged over threads.
template <class Ours, class Other, class Turn>
void TimeInTurns(benchmark::State& state, std::size_t batch, Ours&& ours, Other&& other, Turn&& turn,
                 const char* name) {
    std::vector<double> ratios;
    bool otherFirst = true;
    for (auto _ : state) {
        double otherSeconds = 0;
        double oursSeconds = 0;
        turn();
        if (otherFirst) {
            otherSeconds = SecondsOfBatch(batch, other);
            turn();
            oursSeconds = SecondsOfBatch(batch, ours);
        } else {
            oursSeconds = SecondsOfBatch(batch, ours);
            turn();
            otherSeconds = SecondsOfBatch(batch, other);
        }
        otherFirst = !otherFirst;
        if (otherSeconds > 0) ratios.push_back(oursSeconds / otherSeconds);
    }
    state.counters[name] = benchmark::Counter(MedianOf(std::move(ratios)), benchmark::Counter::kAvgThreads);
}

// Ours beside the host's own operations, on one thread.
template <class Ours, class Host>
void TimeInTurns(benchmark::State& state, std::size_t batch, Ours&& ours, Host&& host) {
    TimeInTurns(
        state, batch, ours, host, [] {}, "ours_per_host");
}

}  // namespace oxel_bench
