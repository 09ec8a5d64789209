/*
 * Relies on the Microsoft C runtime's _msize to tell a block's size from its pointer, so blocks
 * carry no header of their own.
 */
#include "CountedBlocks.h"

#include <malloc.h>

#include <cstdlib>

namespace oxel_test {
namespace detail {

CountedBlock TakeBlock(std::size_t size) noexcept {
    // Asks for one byte at size zero, where malloc may return null and look like a failure.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) return CountedBlock{nullptr, 0};
    return CountedBlock{block, _msize(block)};
}

std::size_t ReturnBlock(void* memory) noexcept {
    // Measured before the free, while the block is still valid.
    const std::size_t size = _msize(memory);
    std::free(memory);
    return size;
}

}  // namespace detail
}  // namespace oxel_test
