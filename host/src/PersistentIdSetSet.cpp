/*
 * Wraps a vector of sets in the same way as PersistentIdSet wraps integers, with the hook ahead of
 * the work and Add as the one operation that can be made to fail.
 */
#include <oxel_api/PersistentIdSetSet.h>

#include "CallHook.h"

namespace Oxel {

PersistentIdSetSet::PersistentIdSetSet() noexcept = default;
PersistentIdSetSet::PersistentIdSetSet(const PersistentIdSetSet& other) = default;
PersistentIdSetSet::PersistentIdSetSet(PersistentIdSetSet&& other) noexcept = default;
PersistentIdSetSet& PersistentIdSetSet::operator=(const PersistentIdSetSet& other) = default;
PersistentIdSetSet& PersistentIdSetSet::operator=(PersistentIdSetSet&& other) noexcept = default;
PersistentIdSetSet::~PersistentIdSetSet() = default;

void PersistentIdSetSet::Add(const PersistentIdSet& set) {
    StandIn::detail::OnCall(StandIn::Call::kSetListAdd, StandIn::Operation::kSetListAdd);
    // Growth moves the held sets, whose move constructor is noexcept, so a failed append loses
    // none of them.
    m_sets.push_back(set);
}

void PersistentIdSetSet::Clear() noexcept {
    StandIn::detail::OnCall(StandIn::Call::kSetListClear);
    // Destroys the held sets and their buffers; only the outer vector keeps its capacity.
    m_sets.clear();
}

std::size_t PersistentIdSetSet::Size() const noexcept {
    StandIn::detail::OnCall(StandIn::Call::kSetListSize);
    return m_sets.size();
}

const PersistentIdSet& PersistentIdSetSet::At(std::size_t index) const {
    StandIn::detail::OnCall(StandIn::Call::kSetListAt);
    return m_sets.at(index);
}

}  // namespace Oxel
