// The replaced global operator new and delete of a program that links
// oxel_test_counting_allocator, and what they count: allocations made and
// live, the bytes asked for, and the bytes live with their peak. They can
// be told to fail the k-th allocation from now on, once or from then on.
//
// Where the dynamic linker lets a program's definitions take the shared
// libraries' place (ELF), the replacement serves the libraries too, ours
// and the host's, so their allocations are counted as well;
// LibraryAllocationsAreCounted() tells whether this is such a platform.
// The counters are process-wide; failures are meant to be armed from one
// thread, around one library call at a time.
#pragma once

#include <cstddef>

namespace oxel_test {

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

// The bytes of the blocks not yet freed: on ELF the sizes asked for, not
// the allocator's overhead; elsewhere the sizes the C runtime gave the
// blocks, since there a block carries no size of ours.
std::size_t LiveBytes() noexcept;
// The most LiveBytes() has been since the last ResetPeakLiveBytes().
std::size_t PeakLiveBytes() noexcept;
void ResetPeakLiveBytes() noexcept;

// Makes the `nth` next allocation (1 = the very next) throw std::bad_alloc,
// and with kFromThenOn every one after it as well.
void ArmAllocationFailure(std::size_t nth, FailureMode mode) noexcept;
// Stops injecting failures; returns how many were injected since arming.
std::size_t DisarmAllocationFailure() noexcept;

// Whether allocations made inside both shared libraries, the host's and
// ours, reach this program's operator new. They do where the dynamic linker
// lets a program's definitions take the libraries' place (ELF); a Windows
// DLL keeps the operator new of the runtime it was linked against. Tests
// that count the libraries' allocations skip where they do not.
bool LibraryAllocationsAreCounted();

}  // namespace oxel_test
