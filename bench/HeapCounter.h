// Counts the bytes that operator new has handed out and not yet taken back,
// by replacing the global allocation functions in the program that links
// this file. On ELF platforms the replacement also serves the shared
// libraries, ours and the host's, so their allocations are counted too.
// Requested sizes are counted, not the allocator's own overhead.
#pragma once

#include <cstddef>

namespace oxel_bench {

std::size_t LiveHeapBytes() noexcept;
// The most LiveHeapBytes() has been since the last ResetPeakHeapBytes().
std::size_t PeakHeapBytes() noexcept;
void ResetPeakHeapBytes() noexcept;

}  // namespace oxel_bench
