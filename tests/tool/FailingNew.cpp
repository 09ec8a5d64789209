#include "FailingNew.h"

#include <cstdlib>
#include <new>

namespace tool_test {

std::atomic<std::size_t> g_allocations{0};
std::atomic<std::size_t> g_failing{0};

}  // namespace tool_test

// Blocks come from the C runtime, as those of every other module do, so
// that a block may be freed where it was not made.
void* operator new(std::size_t size) {
    const std::size_t made = ++tool_test::g_allocations;
    if (made == tool_test::g_failing.load()) throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
