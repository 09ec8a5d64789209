/*
 * Counts heap use and injects allocation failures from inside the global operator new and delete.
 * The operators at the end lead to Allocate and Free, which take blocks through CountedBlocks.h
 * and keep process-wide atomic counters that the public functions read. Arming sets a countdown
 * that ShouldFail steps down once per allocation until a failure is due. All accesses are relaxed,
 * so each counter is exact by itself, but several read together need not form one snapshot.
 */
#include <oxel_test/CountingAllocator.h>

#include "CountedBlocks.h"

#include <atomic>
#include <new>

namespace oxel_test {
namespace {

// Constant-initialised, so allocations made by other files' static initialisers are already
// counted.
std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_made{0};
std::atomic<std::size_t> g_bytes{0};
std::atomic<std::size_t> g_liveBytes{0};
std::atomic<std::size_t> g_peakBytes{0};

// 0: disarmed. Otherwise the number of allocations left before the first failure.
std::atomic<std::size_t> g_untilFailure{0};
std::atomic<bool> g_failFromThenOn{false};
// Set when the countdown runs out in kFromThenOn mode; g_untilFailure is 0 by then, which alone
// would read as disarmed.
std::atomic<bool> g_failing{false};
std::atomic<std::size_t> g_injected{0};

bool ShouldFail() noexcept {
    if (g_failing.load(std::memory_order_relaxed)) return true;
    std::size_t left = g_untilFailure.load(std::memory_order_relaxed);
    while (left != 0) {
        // A lost exchange reloads `left`, so concurrent callers take distinct steps. Armed with 3,
        // successive calls see 3, 2 and 1, and the one that sees 1 fails.
        if (g_untilFailure.compare_exchange_weak(left, left - 1, std::memory_order_relaxed)) {
            if (left != 1) return false;
            if (g_failFromThenOn.load(std::memory_order_relaxed)) g_failing.store(true, std::memory_order_relaxed);
            return true;
        }
    }
    return false;
}

void* Allocate(std::size_t size) noexcept {
    // Counted before the failure check, so refused allocations are included.
    g_made.fetch_add(1, std::memory_order_relaxed);
    if (ShouldFail()) {
        g_injected.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    const detail::CountedBlock block = detail::TakeBlock(size);
    if (block.memory == nullptr) return nullptr;
    g_live.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
    // fetch_add returns the earlier total, hence the second addition; the loop below ends once the
    // stored peak is at least `live`.
    const std::size_t live = g_liveBytes.fetch_add(block.bytes, std::memory_order_relaxed) + block.bytes;
    std::size_t peak = g_peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {}
    return block.memory;
}

void Free(void* memory) noexcept {
    if (memory == nullptr) return;
    g_live.fetch_sub(1, std::memory_order_relaxed);
    // ReturnBlock frees the block and yields the same byte count TakeBlock gave, so the total
    // balances.
    g_liveBytes.fetch_sub(detail::ReturnBlock(memory), std::memory_order_relaxed);
}

void* AllocateOrThrow(std::size_t size) {
    void* memory = Allocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

std::size_t LiveAllocations() noexcept { return g_live.load(std::memory_order_relaxed); }
std::size_t AllocationsMade() noexcept { return g_made.load(std::memory_order_relaxed); }
std::size_t BytesAllocated() noexcept { return g_bytes.load(std::memory_order_relaxed); }
std::size_t LiveBytes() noexcept { return g_liveBytes.load(std::memory_order_relaxed); }
std::size_t PeakLiveBytes() noexcept { return g_peakBytes.load(std::memory_order_relaxed); }
// Restarts from what is live now, not from zero.
void ResetPeakLiveBytes() noexcept { g_peakBytes.store(LiveBytes(), std::memory_order_relaxed); }

void ArmAllocationFailure(std::size_t nth, FailureMode mode) noexcept {
    g_injected.store(0, std::memory_order_relaxed);
    g_failing.store(false, std::memory_order_relaxed);
    g_failFromThenOn.store(mode == FailureMode::kFromThenOn, std::memory_order_relaxed);
    // An `nth` of 0 arms nothing.
    g_untilFailure.store(nth, std::memory_order_relaxed);
}

// The injected count stays readable until the next arming clears it.
std::size_t DisarmAllocationFailure() noexcept {
    g_untilFailure.store(0, std::memory_order_relaxed);
    g_failing.store(false, std::memory_order_relaxed);
    return g_injected.load(std::memory_order_relaxed);
}

}  // namespace oxel_test

// The replacements. The nothrow forms are replaced as well, so that no
// allocation of the program bypasses the counts.
void* operator new(std::size_t size) { return oxel_test::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return oxel_test::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return oxel_test::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return oxel_test::Allocate(size); }
void operator delete(void* memory) noexcept { oxel_test::Free(memory); }
void operator delete[](void* memory) noexcept { oxel_test::Free(memory); }
// The size passed in is ignored, since ReturnBlock finds it from the block.
void operator delete(void* memory, std::size_t) noexcept { oxel_test::Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { oxel_test::Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { oxel_test::Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { oxel_test::Free(memory); }
