// How the counting allocator takes blocks from the C runtime and gives them
// back, and how many bytes each one counts for. One of two files implements
// it, chosen by the build for the platform:
//   SizedBlocks.cpp: each block starts with the size asked for. Only where
//     every module allocates and frees through the program's operator new
//     (ELF), since another module's delete could not free such a block.
//   RuntimeSizedBlocks.cpp: blocks are malloc's own, unchanged, so that
//     another module's operator delete may free them (as happens under
//     Windows, where each DLL keeps its runtime's); each counts for the size
//     the runtime gives it.
#pragma once

#include <cstddef>

namespace oxel_test {
namespace detail {

struct CountedBlock {
    void* memory;       // null when the runtime has no memory
    std::size_t bytes;  // what the block counts for while it lives
};

CountedBlock TakeBlock(std::size_t size) noexcept;
// Frees a block TakeBlock gave; returns what it counted for.
// Precondition: `memory` is not null.
std::size_t ReturnBlock(void* memory) noexcept;

}  // namespace detail
}  // namespace oxel_test
