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
        UTF8String key;
        std::size_t hash;
        PersistentIdSetSet sets;
    };
    // Open addressing over m_entries. A slot keeps its entry's hash beside
    // the entry's index plus one (0 marks a free slot), so that a probe
    // reads the entry itself only when the hashes agree.
    struct Slot {
        std::size_t hash;
        std::size_t entry;
    };
    static constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

    // The map's own helpers, kept out of the host's interface where the
    // platform allows it.
    OXEL_API_NO_EXPORT std::size_t Find(const UTF8String& key, std::size_t hash) const noexcept;
    OXEL_API_NO_EXPORT void Index(std::size_t entry) noexcept;
    OXEL_API_NO_EXPORT void Reindex() noexcept;
    OXEL_API_NO_EXPORT void Reserve(std::size_t entries);

    std::vector<Entry> m_entries;
    // A power of two, at least twice the number of entries, so probes stay
    // short; indexes rather than nodes cost no allocation per entry.
    std::vector<Slot> m_slots;
};

}  // namespace Oxel
