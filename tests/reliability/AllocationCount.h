// What one call costs in heap, counted by the counting allocator: the bytes
// and the number of allocations it made, freed or not, and the most bytes it
// held at once. Counting is exact and the same on every run, so growth
// tests built on it cannot be flaky.
#pragma once

#include <oxel_test/CountingAllocator.h>

#include <cstddef>

namespace oxel_test {

struct HeapCost {
    std::size_t bytes = 0;        // allocated in all
    std::size_t allocations = 0;  // made in all
    std::size_t peak = 0;         // the most live at once, beyond what was live before
};

template <class Call>
HeapCost HeapCostOf(Call&& call) {
    const std::size_t bytesBefore = BytesAllocated();
    const std::size_t allocationsBefore = AllocationsMade();
    const std::size_t liveBefore = LiveBytes();
    ResetPeakLiveBytes();
    call();
    HeapCost cost;
    cost.bytes = BytesAllocated() - bytesBefore;
    cost.allocations = AllocationsMade() - allocationsBefore;
    cost.peak = PeakLiveBytes() - liveBefore;
    return cost;
}

}  // namespace oxel_test
