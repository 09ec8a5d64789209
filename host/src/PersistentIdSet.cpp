/*
 * Stores identifiers in a vector in the order added, without looking for duplicates. Of its
 * operations only Add can be made to fail, and the hook runs before the vector is touched, so the
 * set stays as it was.
 */
#include <oxel_api/PersistentIdSet.h>

#include "FaultInjection.h"

namespace Oxel {

PersistentIdSet::PersistentIdSet() noexcept = default;
PersistentIdSet::PersistentIdSet(const PersistentIdSet& other) = default;
PersistentIdSet::PersistentIdSet(PersistentIdSet&& other) noexcept = default;
PersistentIdSet& PersistentIdSet::operator=(const PersistentIdSet& other) = default;
PersistentIdSet& PersistentIdSet::operator=(PersistentIdSet&& other) noexcept = default;
PersistentIdSet::~PersistentIdSet() = default;

void PersistentIdSet::Add(int id) {
    StandIn::detail::MaybeFail(StandIn::Operation::kSetAdd);
    m_ids.push_back(id);
}

// Keeps the capacity: readers reuse one set for every list they read.
void PersistentIdSet::Clear() noexcept { m_ids.clear(); }

bool PersistentIdSet::IsEmpty() const noexcept { return m_ids.empty(); }

std::size_t PersistentIdSet::Size() const noexcept { return m_ids.size(); }

// An index at or past Size() throws std::out_of_range.
const int& PersistentIdSet::At(std::size_t index) const { return m_ids.at(index); }

}  // namespace Oxel
