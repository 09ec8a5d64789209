// Oxel::EditableDataIdToPersistentIdMap: face data identifier -> set of sets
// of persistent identifiers.
//
// Entries are indexed in insertion order; Set on a key already present
// replaces its value in place. Set, Get and KeyAt take constant expected
// time. Keys are compared as C strings (up to the first NUL).
#pragma once

#include <oxel_api/OxelApiExport.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Oxel {

class OXEL_API_EXPORT EditableDataIdToPersistentIdMap {
public:
    EditableDataIdToPersistentIdMap();
    EditableDataIdToPersistentIdMap(const EditableDataIdToPersistentIdMap& other);
    EditableDataIdToPersistentIdMap(EditableDataIdToPersistentIdMap&& other) noexcept;
    EditableDataIdToPersistentIdMap& operator=(const EditableDataIdToPersistentIdMap& other);
    EditableDataIdToPersistentIdMap& operator=(EditableDataIdToPersistentIdMap&& other) noexcept;
    virtual ~EditableDataIdToPersistentIdMap();

    virtual std::size_t Size() const;
    // Precondition: index < Size().
    virtual UTF8String KeyAt(std::size_t index) const;
    // A copy of the key's sets; empty sets for an absent key.
    virtual PersistentIdSetSet Get(const UTF8String& key) const;
    // Removes the key's entry, if any; later entries move down one index.
    virtual void Remove(const UTF8String& key);
    // Stores copies. Strong guarantee: on an exception the map is unchanged.
    virtual void Set(const UTF8String& key, const PersistentIdSetSet& sets);

private:
    struct Entry {
        std::string key;
        PersistentIdSetSet sets;
    };
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

}  // namespace Oxel
