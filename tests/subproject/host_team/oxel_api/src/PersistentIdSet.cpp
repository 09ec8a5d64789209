/*
 * Keeps identifiers in the order they were added, duplicates included. At throws std::out_of_range
 * for an index that is not below Size.
 */
#include <oxel_api/PersistentIdSet.h>

namespace Oxel {

PersistentIdSet::PersistentIdSet() = default;
PersistentIdSet::~PersistentIdSet() = default;

void PersistentIdSet::Add(int id) { m_idQueue.push_back(id); }

void PersistentIdSet::Clear() { m_idQueue.clear(); }

bool PersistentIdSet::IsEmpty() const { return m_idQueue.empty(); }

std::size_t PersistentIdSet::Size() const { return m_idQueue.size(); }

const int& PersistentIdSet::At(std::size_t index) const { return m_idQueue.at(index); }

}  // namespace Oxel
