// This program's own operator new, which counts and can fail one
// allocation. (The test support's counting allocator brings the shared
// library along, whose objects a program built from the library's objects,
// as the tool is, already holds.)
#pragma once

#include <atomic>
#include <cstddef>

namespace tool_test {

// Allocations made since the program started.
extern std::atomic<std::size_t> g_allocations;
// The allocation, counted as g_allocations counts, that throws
// std::bad_alloc; 0 for none.
extern std::atomic<std::size_t> g_failing;

}  // namespace tool_test
