/*
 * Keeps the per-thread fault countdowns and the count of assertion calls, and owns the watcher
 * count that all threads share. FailOnCall arms a countdown, and the hooks run it down through
 * MaybeFail until it throws. An armed operation adds one to the watcher count however it was
 * armed, so arming, disarming and firing must keep the two in step.
 */
#include <oxel_api/StandIn.h>

#include "CallHook.h"

#include <array>

namespace Oxel {
namespace StandIn {
namespace {

// Sizes the countdown array, so kCount has to stay the last enumerator.
constexpr auto kOperationCount = static_cast<std::size_t>(Operation::kCount);

// 0 means disarmed; otherwise the number of calls left until the fault.
thread_local std::array<std::size_t, kOperationCount> t_callsUntilFault{};
thread_local std::size_t t_assertCalls = 0;

const char* NameOf(Operation operation) noexcept {
    switch (operation) {
        case Operation::kData: return "stand-in host fault in ExtensionDataContent::Data";
        case Operation::kSetData: return "stand-in host fault in ExtensionDataContent::SetData";
        case Operation::kSetTypeId: return "stand-in host fault in ExtensionDataContent::SetTypeId";
        case Operation::kMapGet: return "stand-in host fault in EditableDataIdToPersistentIdMap::Get";
        case Operation::kMapKeyAt: return "stand-in host fault in EditableDataIdToPersistentIdMap::KeyAt";
        case Operation::kMapSet: return "stand-in host fault in EditableDataIdToPersistentIdMap::Set";
        case Operation::kSetAdd: return "stand-in host fault in PersistentIdSet::Add";
        case Operation::kSetListAdd: return "stand-in host fault in PersistentIdSetSet::Add";
        case Operation::kCount: break;
    }
    // Reached for kCount or a value outside the enumeration.
    return "stand-in host fault";
}

}  // namespace

std::size_t AssertCallCount() noexcept { return t_assertCalls; }

HostFault::HostFault(Operation operation) : std::runtime_error(NameOf(operation)), m_operation(operation) {}
HostFault::~HostFault() = default;
HostFault::HostFault(const HostFault& other) noexcept = default;
HostFault& HostFault::operator=(const HostFault& other) noexcept = default;
Operation HostFault::Which() const noexcept { return m_operation; }

void FailOnCall(Operation operation, std::size_t nth) noexcept {
    std::size_t& left = t_callsUntilFault[static_cast<std::size_t>(operation)];
    // Only a change between disarmed and armed moves the count: going from 2 to 5 leaves it alone,
    // and an nth of 0 disarms.
    if (left == 0 && nth != 0) detail::g_watchers.fetch_add(1, std::memory_order_relaxed);
    if (left != 0 && nth == 0) detail::g_watchers.fetch_sub(1, std::memory_order_relaxed);
    left = nth;
}

void DisarmAll() noexcept {
    for (std::size_t& left : t_callsUntilFault) {
        // A disarmed operation holds no share of the watcher count, so subtracting for it would
        // wrap the count or cancel another watcher.
        if (left == 0) continue;
        left = 0;
        detail::g_watchers.fetch_sub(1, std::memory_order_relaxed);
    }
}

namespace detail {

std::atomic<std::size_t> g_watchers{0};

void MaybeFail(Operation operation) {
    std::size_t& left = t_callsUntilFault[static_cast<std::size_t>(operation)];
    if (left == 0) return;
    // Armed with 3, two calls pass as the countdown goes to 2 and 1; the third brings it to 0 and
    // throws.
    if (--left != 0) return;
    // The countdown is already 0, so the fault fires once and its share is given back before the
    // throw.
    g_watchers.fetch_sub(1, std::memory_order_relaxed);
    throw HostFault(operation);
}

void CountAssertCall() noexcept { ++t_assertCalls; }

}  // namespace detail
}  // namespace StandIn
}  // namespace Oxel
