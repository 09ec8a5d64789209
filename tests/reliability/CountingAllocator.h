// The replaced global operator new and delete of the failure-injection test
// program: they count live allocations and bytes, and can be told to fail
// the k-th allocation from now on, once or from then on.
//
// Blocks come from malloc and go back to free unchanged, with no header of
// our own, so that a block may be freed by another module's operator delete
// (as happens under Windows, where each DLL keeps its runtime's). The
// counters are process-wide; the program injects failures only from its
// main thread, around one library call at a time.
#pragma once

#include <cstddef>

namespace oxel_reliability {

enum class FailureMode {
    kOnce,        // only the k-th allocation fails
    kFromThenOn,  // the k-th and every later one fail
};

// Allocations made and not yet freed.
std::size_t LiveAllocations() noexcept;
// Every allocation made since the program started, failed ones included.
std::size_t AllocationsMade() noexcept;
// The bytes all successful allocations since the program started asked for.
std::size_t BytesAllocated() noexcept;

// Makes the `nth` next allocation (1 = the very next) throw std::bad_alloc,
// and with kFromThenOn every one after it as well.
void ArmAllocationFailure(std::size_t nth, FailureMode mode) noexcept;
// Stops injecting failures; returns how many were injected since arming.
std::size_t DisarmAllocationFailure() noexcept;

}  // namespace oxel_reliability
