/*
 * Replaces the global operator new and delete with versions that count through process-wide
 * atomics and can fail on request. Each new form goes through Allocate, which counts the attempt,
 * asks ShouldFail whether to refuse it, then takes a malloc block; each delete form goes through
 * Free, which undoes the live counts. A test arms a failure, runs its code, then disarms to learn
 * how many failures were injected.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace oxel_reliability {
namespace {

// Each block starts with a header that records its size, so that delete
// can count the bytes freed; the header keeps the block's alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(kHeader >= sizeof(std::size_t), "the header must hold a size");

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_liveBytes{0};
std::atomic<std::size_t> g_peakBytes{0};
std::atomic<std::size_t> g_made{0};

// 0: disarmed. Otherwise the number of allocations left before the first failure.
std::atomic<std::size_t> g_untilFailure{0};
std::atomic<bool> g_failFromThenOn{false};
std::atomic<bool> g_failing{false};
std::atomic<std::size_t> g_injected{0};

// Counts down one armed allocation per call. Armed with 3, the counter goes 3, 2, 1, 0: the first
// two calls return false, the third true. At 0 later calls pass again, unless g_failing was set.
bool ShouldFail() noexcept {
    if (g_failing.load(std::memory_order_relaxed)) return true;
    std::size_t left = g_untilFailure.load(std::memory_order_relaxed);
    while (left != 0) {
        // A failed exchange reloads `left`, so threads that allocate at the same time each use up
        // a count of their own.
        if (g_untilFailure.compare_exchange_weak(left, left - 1, std::memory_order_relaxed)) {
            if (left != 1) return false;
            // The counter is now 0, which reads as disarmed, so lasting failure needs this
            // separate flag.
            if (g_failFromThenOn.load(std::memory_order_relaxed)) g_failing.store(true, std::memory_order_relaxed);
            return true;
        }
    }
    return false;
}

void RaisePeak(std::size_t bytes) noexcept {
    std::size_t peak = g_peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads `peak`; the loop ends once another thread has recorded a value at
    // least as high.
    while (bytes > peak && !g_peakBytes.compare_exchange_weak(peak, bytes, std::memory_order_relaxed)) {
    }
}

void* Allocate(std::size_t size) noexcept {
    g_made.fetch_add(1, std::memory_order_relaxed);
    if (ShouldFail()) {
        g_injected.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    // Without this check the sum below could wrap round and yield a block far smaller than asked
    // for.
    if (size > static_cast<std::size_t>(-1) - kHeader) return nullptr;
    // A request for 0 bytes still gets a header, and so a distinct non-null pointer.
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (block == nullptr) return nullptr;
    *reinterpret_cast<std::size_t*>(block) = size;
    g_live.fetch_add(1, std::memory_order_relaxed);
    // fetch_add returns the old total: with 100 bytes live, a request for 40 reports 140.
    RaisePeak(g_liveBytes.fetch_add(size, std::memory_order_relaxed) + size);
    return block + kHeader;
}

void Free(void* pointer) noexcept {
    if (pointer == nullptr) return;
    // Valid only for pointers that Allocate returned, since the size is read from just before
    // them.
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
    g_liveBytes.fetch_sub(*reinterpret_cast<std::size_t*>(block), std::memory_order_relaxed);
    g_live.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
    void* pointer = Allocate(size);
    if (pointer == nullptr) throw std::bad_alloc();
    return pointer;
}

}  // namespace

std::size_t LiveAllocations() noexcept { return g_live.load(std::memory_order_relaxed); }
std::size_t LiveBytes() noexcept { return g_liveBytes.load(std::memory_order_relaxed); }
std::size_t AllocationsMade() noexcept { return g_made.load(std::memory_order_relaxed); }
std::size_t PeakBytes() noexcept { return g_peakBytes.load(std::memory_order_relaxed); }
// Restarts from the bytes still held, not from zero, so the peak is never below what is live at
// the reset.
void ResetPeakBytes() noexcept { g_peakBytes.store(LiveBytes(), std::memory_order_relaxed); }

void ArmAllocationFailure(std::size_t nth, FailureMode mode) noexcept {
    g_injected.store(0, std::memory_order_relaxed);
    g_failing.store(false, std::memory_order_relaxed);
    g_failFromThenOn.store(mode == FailureMode::kFromThenOn, std::memory_order_relaxed);
    // Stored last, so the countdown starts after the calling thread has set the mode and cleared
    // the old state. An `nth` of 0 arms nothing.
    g_untilFailure.store(nth, std::memory_order_relaxed);
}

std::size_t DisarmAllocationFailure() noexcept {
    g_untilFailure.store(0, std::memory_order_relaxed);
    g_failing.store(false, std::memory_order_relaxed);
    // The count stays readable until the next arming clears it.
    return g_injected.load(std::memory_order_relaxed);
}

}  // namespace oxel_reliability

// The replacements. The nothrow forms are replaced as well, so that no
// allocation of the program bypasses the counts.
void* operator new(std::size_t size) { return oxel_reliability::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return oxel_reliability::AllocateOrThrow(size); }
// An injected failure shows here as a null pointer, not as an exception.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return oxel_reliability::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return oxel_reliability::Allocate(size); }
void operator delete(void* pointer) noexcept { oxel_reliability::Free(pointer); }
void operator delete[](void* pointer) noexcept { oxel_reliability::Free(pointer); }
// The size passed in is ignored; the header's is used.
void operator delete(void* pointer, std::size_t) noexcept { oxel_reliability::Free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { oxel_reliability::Free(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { oxel_reliability::Free(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { oxel_reliability::Free(pointer); }
