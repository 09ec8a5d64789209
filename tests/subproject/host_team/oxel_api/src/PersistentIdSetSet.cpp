/*
 * Owns a list of identifier sets, each in its own heap object. The constructor and Add both copy
 * identifiers one by one, so the source may change or go away afterwards.
 */
#include <oxel_api/PersistentIdSetSet.h>

#include <utility>

namespace Oxel {

PersistentIdSetSet::PersistentIdSetSet() = default;
PersistentIdSetSet::~PersistentIdSetSet() = default;

PersistentIdSetSet::PersistentIdSetSet(const std::vector<std::vector<int>>& lists) {
    for (const std::vector<int>& list : lists) {
        auto set = std::make_unique<PersistentIdSet>();
        for (int id : list) set->Add(id);
        m_ownedSets.push_back(std::move(set));
    }
}

void PersistentIdSetSet::Add(const PersistentIdSet& set) {
    auto copy = std::make_unique<PersistentIdSet>();
    for (std::size_t k = 0; k < set.Size(); ++k) copy->Add(set.At(k));
    m_ownedSets.push_back(std::move(copy));
}

void PersistentIdSetSet::Clear() { m_ownedSets.clear(); }

std::size_t PersistentIdSetSet::Size() const { return m_ownedSets.size(); }

// The reference survives later calls of Add, which move only the owning pointers; Clear ends it.
const PersistentIdSet& PersistentIdSetSet::At(std::size_t index) const { return *m_ownedSets.at(index); }

}  // namespace Oxel
