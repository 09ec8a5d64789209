/*
 * Maps text keys to lists of identifier sets, holding entries in the order their keys were first
 * set and finding them by linear search. Set copies the identifiers in and Get builds a new set
 * list from them, so neither side sees later changes of the other.
 */
#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <utility>

namespace Oxel {

EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap() = default;
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(const EditableDataIdToPersistentIdMap& other) =
    default;
EditableDataIdToPersistentIdMap::~EditableDataIdToPersistentIdMap() = default;

const EditableDataIdToPersistentIdMap::Entry* EditableDataIdToPersistentIdMap::Find(const char* key) const {
    for (const Entry& entry : m_entryList) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

std::size_t EditableDataIdToPersistentIdMap::Size() const { return m_entryList.size(); }

UTF8String EditableDataIdToPersistentIdMap::KeyAt(std::size_t index) const {
    return UTF8String(m_entryList.at(index).key.c_str());
}

// An absent key and a key with no sets both give an empty list; Contains tells them apart.
PersistentIdSetSet EditableDataIdToPersistentIdMap::Get(const UTF8String& key) const {
    const Entry* found = Find(key.Value());
    return PersistentIdSetSet(found != nullptr ? found->lists : std::vector<std::vector<int>>());
}

bool EditableDataIdToPersistentIdMap::Contains(const UTF8String& key) const { return Find(key.Value()) != nullptr; }

void EditableDataIdToPersistentIdMap::Set(const UTF8String& key, const PersistentIdSetSet& sets) {
    Entry entry{key.Value(), {}};
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        const PersistentIdSet& set = sets.At(j);
        std::vector<int> list;
        for (std::size_t k = 0; k < set.Size(); ++k) list.push_back(set.At(k));
        entry.lists.push_back(std::move(list));
    }
    // A key set again keeps its index and has its lists replaced, not extended. Find gives a const
    // pointer, so its distance from the start serves as the index to write through.
    if (const Entry* found = Find(entry.key.c_str())) {
        m_entryList[static_cast<std::size_t>(found - m_entryList.data())].lists = std::move(entry.lists);
        return;
    }
    m_entryList.push_back(std::move(entry));
}

}  // namespace Oxel
