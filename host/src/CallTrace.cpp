#include "CallHook.h"

#include <array>

namespace Oxel {
namespace StandIn {
namespace {

thread_local bool t_recording = false;
thread_local std::size_t t_traceSize = 0;
// Fixed, so that recording allocates nothing: the tests that trace also
// count allocations and inject their failures.
thread_local std::array<Call, kTraceCapacity> t_trace;

}  // namespace

void StartTrace() noexcept {
    t_traceSize = 0;
    if (t_recording) return;
    t_recording = true;
    detail::g_watchers.fetch_add(1, std::memory_order_relaxed);
}

void StopTrace() noexcept {
    if (!t_recording) return;
    t_recording = false;
    detail::g_watchers.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t TraceSize() noexcept { return t_traceSize; }

Call TraceAt(std::size_t index) noexcept { return t_trace[index]; }

namespace detail {

void Record(Call call) noexcept {
    if (!t_recording) return;
    if (t_traceSize < kTraceCapacity) t_trace[t_traceSize] = call;
    ++t_traceSize;
}

}  // namespace detail
}  // namespace StandIn
}  // namespace Oxel
