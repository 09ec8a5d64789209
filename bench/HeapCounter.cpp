/*
 * Replaces the global operator new and delete with versions that keep a running total of live
 * bytes and its peak. Each block carries its requested size in a header, which lets a delete
 * subtract exactly what the matching new added.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace oxel_bench {
namespace {

// Constant-initialised, so allocations made while other static objects are constructed already
// count correctly. Relaxed order is enough because the totals guard no other data.
std::atomic<std::size_t> g_liveBytes{0};
std::atomic<std::size_t> g_peakBytes{0};

// Each block starts with its size, in a header as large as the alignment
// that operator new promises, so that the caller's part stays aligned.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);

void* Allocate(std::size_t size) noexcept {
    void* block = std::malloc(size + kHeaderBytes);
    if (block == nullptr) return nullptr;
    *static_cast<std::size_t*>(block) = size;
    // fetch_add returns the total before this block, so the size is added again to get the total
    // including it.
    const std::size_t live = g_liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = g_peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak. With live at 900 and peak read as 700, another thread
    // storing 1000 makes the exchange fail, and the loop then ends because 900 is no new peak.
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return static_cast<char*>(block) + kHeaderBytes;
}

void* AllocateOrThrow(std::size_t size) {
    void* memory = Allocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

// Accepts only null or a pointer that Allocate returned, since it steps back over the header to
// find the size and the address malloc gave.
void Release(void* memory) noexcept {
    if (memory == nullptr) return;
    void* block = static_cast<char*>(memory) - kHeaderBytes;
    g_liveBytes.fetch_sub(*static_cast<std::size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

std::size_t LiveHeapBytes() noexcept { return g_liveBytes.load(std::memory_order_relaxed); }
std::size_t PeakHeapBytes() noexcept { return g_peakBytes.load(std::memory_order_relaxed); }
void ResetPeakHeapBytes() noexcept { g_peakBytes.store(LiveHeapBytes(), std::memory_order_relaxed); }

}  // namespace oxel_bench

void* operator new(std::size_t size) { return oxel_bench::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return oxel_bench::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return oxel_bench::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return oxel_bench::Allocate(size); }
void operator delete(void* memory) noexcept { oxel_bench::Release(memory); }
void operator delete[](void* memory) noexcept { oxel_bench::Release(memory); }
// The size argument is ignored; the header already holds it.
void operator delete(void* memory, std::size_t) noexcept { oxel_bench::Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { oxel_bench::Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { oxel_bench::Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { oxel_bench::Release(memory); }
