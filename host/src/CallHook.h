// Internal to the stand-in: the hook each watched operation calls first,
// which records the call in this thread's trace and throws the fault armed
// on it.
#pragma once

#include <oxel_api/StandIn.h>

#include <atomic>
#include <cstddef>

namespace Oxel {
namespace StandIn {
namespace detail {

// How many operations are armed and traces recording, over all threads.
// While it is zero no call is recorded or can fail, so the operations skip
// the per-thread state, whose access costs a call into the runtime from a
// shared library. A thread's own arming or recording is always visible to
// it, so a thread that watches its calls never reads zero here.
extern std::atomic<std::size_t> g_watchers;

// Records `call` when this thread records a trace.
void Record(Call call) noexcept;
// Throws HostFault when `operation` is armed and this is its chosen call.
void MaybeFail(Operation operation);

// The hook of an operation that can be made to fail.
inline void OnCall(Call call, Operation operation) {
    if (g_watchers.load(std::memory_order_relaxed) == 0) return;
    Record(call);
    MaybeFail(operation);
}

// The hook of an operation that cannot.
inline void OnCall(Call call) noexcept {
    if (g_watchers.load(std::memory_order_relaxed) == 0) return;
    Record(call);
}

// Counts one call of the assertion switch on this thread.
void CountAssertCall() noexcept;

}  // namespace detail
}  // namespace StandIn
}  // namespace Oxel
