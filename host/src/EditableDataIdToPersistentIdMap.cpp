#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include "FaultInjection.h"

#include <utility>

namespace Oxel {

EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap() = default;
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(const EditableDataIdToPersistentIdMap& other) =
    default;
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(EditableDataIdToPersistentIdMap&& other) noexcept =
    default;
EditableDataIdToPersistentIdMap& EditableDataIdToPersistentIdMap::operator=(
    const EditableDataIdToPersistentIdMap& other) = default;
EditableDataIdToPersistentIdMap& EditableDataIdToPersistentIdMap::operator=(
    EditableDataIdToPersistentIdMap&& other) noexcept = default;
EditableDataIdToPersistentIdMap::~EditableDataIdToPersistentIdMap() = default;

std::size_t EditableDataIdToPersistentIdMap::Size() const { return m_entries.size(); }

UTF8String EditableDataIdToPersistentIdMap::KeyAt(std::size_t index) const {
    StandIn::detail::MaybeFail(StandIn::Operation::kMapKeyAt);
    return UTF8String(m_entries.at(index).key.c_str());
}

PersistentIdSetSet EditableDataIdToPersistentIdMap::Get(const UTF8String& key) const {
    StandIn::detail::MaybeFail(StandIn::Operation::kMapGet);
    const auto found = m_index.find(key.Value());
    if (found == m_index.end()) return PersistentIdSetSet();
    return m_entries[found->second].sets;
}

void EditableDataIdToPersistentIdMap::Remove(const UTF8String& key) {
    const auto found = m_index.find(key.Value());
    if (found == m_index.end()) return;
    const std::size_t removed = found->second;
    m_index.erase(found);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(removed));
    for (auto& slot : m_index) {
        if (slot.second > removed) --slot.second;
    }
}

void EditableDataIdToPersistentIdMap::Set(const UTF8String& key, const PersistentIdSetSet& sets) {
    StandIn::detail::MaybeFail(StandIn::Operation::kMapSet);
    PersistentIdSetSet copy(sets);
    const auto found = m_index.find(key.Value());
    if (found != m_index.end()) {
        m_entries[found->second].sets = std::move(copy);
        return;
    }
    m_entries.push_back(Entry{key.Value(), std::move(copy)});
    try {
        m_index.emplace(m_entries.back().key, m_entries.size() - 1);
    } catch (...) {
        m_entries.pop_back();
        throw;
    }
}

}  // namespace Oxel
