/*
 * Wraps a vector of integers and reports its operations to the call hook before acting on them.
 * Only Add can be made to fail; the other hooked members just record the call.
 */
#include <oxel_api/PersistentIdSet.h>

#include "CallHook.h"

namespace Oxel {

PersistentIdSet::PersistentIdSet() noexcept = default;
PersistentIdSet::PersistentIdSet(const PersistentIdSet& other) = default;
PersistentIdSet::PersistentIdSet(PersistentIdSet&& other) noexcept = default;
PersistentIdSet& PersistentIdSet::operator=(const PersistentIdSet& other) = default;
PersistentIdSet& PersistentIdSet::operator=(PersistentIdSet&& other) noexcept = default;
PersistentIdSet::~PersistentIdSet() = default;

void PersistentIdSet::Add(int id) {
    // Placed ahead of the append, so an injected fault leaves the set as unchanged as a failed
    // allocation does.
    StandIn::detail::OnCall(StandIn::Call::kSetAdd, StandIn::Operation::kSetAdd);
    m_ids.push_back(id);
}

// Keeps the capacity: readers reuse one set for every list they read.
void PersistentIdSet::Clear() noexcept {
    StandIn::detail::OnCall(StandIn::Call::kSetClear);
    m_ids.clear();
}

bool PersistentIdSet::IsEmpty() const noexcept {
    StandIn::detail::OnCall(StandIn::Call::kSetIsEmpty);
    return m_ids.empty();
}

std::size_t PersistentIdSet::Size() const noexcept {
    StandIn::detail::OnCall(StandIn::Call::kSetSize);
    return m_ids.size();
}

const int& PersistentIdSet::At(std::size_t index) const {
    StandIn::detail::OnCall(StandIn::Call::kSetAt);
    // Throws std::out_of_range past the end; the reference dies with Clear or with an Add that
    // reallocates.
    return m_ids.at(index);
}

}  // namespace Oxel
