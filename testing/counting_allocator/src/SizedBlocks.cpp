#include "CountedBlocks.h"

#include <cstdlib>

namespace oxel_test {
namespace detail {
namespace {

// A header as large as the alignment operator new promises, so that the
// caller's part stays aligned.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);

}  // namespace

CountedBlock TakeBlock(std::size_t size) noexcept {
    void* block = std::malloc(size + kHeaderBytes);
    if (block == nullptr) return CountedBlock{nullptr, 0};
    *static_cast<std::size_t*>(block) = size;
    return CountedBlock{static_cast<char*>(block) + kHeaderBytes, size};
}

std::size_t ReturnBlock(void* memory) noexcept {
    void* block = static_cast<char*>(memory) - kHeaderBytes;
    const std::size_t size = *static_cast<std::size_t*>(block);
    std::free(block);
    return size;
}

}  // namespace detail
}  // namespace oxel_test
