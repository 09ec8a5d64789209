/*
 * Holds the median and the thread barrier behind the timing in turns.
 */
#include "InTurns.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <thread>

namespace oxel_bench {

double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    // For 4, 1, 3, 2 the middle element is 3 and the largest before it 2, giving 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

void SpinBarrier::Wait() noexcept {
    const unsigned generation = m_generation.load(std::memory_order_acquire);
    if (m_arrived.fetch_add(1, std::memory_order_acq_rel) + 1 == m_count) {
        // Reset before the generation changes, so that released threads entering the next Wait
        // count from zero.
        m_arrived.store(0, std::memory_order_relaxed);
        m_generation.fetch_add(1, std::memory_order_release);
        return;
    }
    while (m_generation.load(std::memory_order_acquire) == generation) std::this_thread::yield();
}

SpinBarrier& BarrierOf(int threads) {
    // Slot 0 stays null, so a thread count is its own index; at() throws above 8.
    static const std::array<std::unique_ptr<SpinBarrier>, 9> barriers = [] {
        std::array<std::unique_ptr<SpinBarrier>, 9> made;
        for (unsigned count = 1; count < made.size(); ++count) made[count] = std::make_unique<SpinBarrier>(count);
        return made;
    }();
    return *barriers.at(static_cast<std::size_t>(threads));
}

}  // namespace oxel_bench
