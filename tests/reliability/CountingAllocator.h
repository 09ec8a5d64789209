// The replaced global operator new and delete of the failure-injection test
// program: they count live allocations and bytes, and can be told to fail
// the k-th allocation from now on, once or from then on.
//
// The counters are process-wide; the program injects failures only from its
// main thread, around one library call at a time.
#pragma once

#include <cstddef>

namespace oxel_reliability {

enum class FailureMode {
    kOnce,        // only the k-th allocation fails
    kFromThenOn,  // the k-th and every later one fail
};

// Allocations made and not yet freed, and the bytes they asked for.
std::size_t LiveAllocations() noexcept;
std::size_t LiveBytes() noexcept;
// Every allocation made since the program started, failed ones included.
std::size_t AllocationsMade() noexcept;

// The most bytes live at once since the last ResetPeakBytes().
std::size_t PeakBytes() noexcept;
void ResetPeakBytes() noexcept;

// Makes the `nth` next allocation (1 = the very next) throw std::bad_alloc,
// and with kFromThenOn every one after it as well.
void ArmAllocationFailure(std::size_t nth, FailureMode mode) noexcept;
// Stops injecting failures; returns how many were injected since arming.
std::size_t DisarmAllocationFailure() noexcept;

}  // namespace oxel_reliability
