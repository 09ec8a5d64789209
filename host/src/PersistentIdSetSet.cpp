/*
 * Stores sets in a vector, each a copy, so later changes to the caller's set do not reach the
 * collection.
 */
#include <oxel_api/PersistentIdSetSet.h>

#include "FaultInjection.h"

namespace Oxel {

PersistentIdSetSet::PersistentIdSetSet() noexcept = default;
PersistentIdSetSet::PersistentIdSetSet(const PersistentIdSetSet& other) = default;
PersistentIdSetSet::PersistentIdSetSet(PersistentIdSetSet&& other) noexcept = default;
PersistentIdSetSet& PersistentIdSetSet::operator=(const PersistentIdSetSet& other) = default;
PersistentIdSetSet& PersistentIdSetSet::operator=(PersistentIdSetSet&& other) noexcept = default;
PersistentIdSetSet::~PersistentIdSetSet() = default;

void PersistentIdSetSet::Add(const PersistentIdSet& set) {
    // Comes before the copy, so an injected fault adds nothing.
    StandIn::detail::MaybeFail(StandIn::Operation::kSetListAdd);
    m_sets.push_back(set);
}

void PersistentIdSetSet::Clear() noexcept { m_sets.clear(); }

std::size_t PersistentIdSetSet::Size() const noexcept { return m_sets.size(); }

// The reference points into the vector, so an Add that reallocates invalidates it.
const PersistentIdSet& PersistentIdSetSet::At(std::size_t index) const { return m_sets.at(index); }

}  // namespace Oxel
