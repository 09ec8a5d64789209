// Oxel::EditableDataIdToPersistentIdMap: the host team's map from face data
// identifier to sets of persistent identifiers, kept as plain lists in
// insertion order and searched from the front.
#pragma once

#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/TeamOxelApiExport.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Oxel {

class TEAM_OXEL_API_EXPORT EditableDataIdToPersistentIdMap {
public:
    EditableDataIdToPersistentIdMap();
    EditableDataIdToPersistentIdMap(const EditableDataIdToPersistentIdMap& other);
    EditableDataIdToPersistentIdMap& operator=(const EditableDataIdToPersistentIdMap&) = delete;
    virtual ~EditableDataIdToPersistentIdMap();

    virtual std::size_t Size() const;
    // Precondition: index < Size().
    virtual UTF8String KeyAt(std::size_t index) const;
    // Copies of the key's sets; none for an absent key.
    virtual PersistentIdSetSet Get(const UTF8String& key) const;
    // The fourth operation, which the stand-in has as Remove: a different
    // one here keeps the vtable's slots where the library expects them only
    // if the library calls no such operation.
    virtual bool Contains(const UTF8String& key) const;
    // Stores copies; a key already present gets the new sets.
    virtual void Set(const UTF8String& key, const PersistentIdSetSet& sets);

private:
    struct Entry {
        std::string key;
        std::vector<std::vector<int>> lists;
    };
    const Entry* Find(const char* key) const;

    std::vector<Entry> m_entryList;
};

}  // namespace Oxel
