/*
 * Converts entries to the host's map and back by walking entries, sets and identifiers in nested
 * loops.
 */
#include "HostMapConversion.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <utility>

namespace oxel_bench {

Oxel::EditableDataIdToPersistentIdMap ToHostMap(const Entries& entries) {
    Oxel::EditableDataIdToPersistentIdMap map;
    // Both containers are reused for all entries and must be cleared after each hand-over. Without
    // that, the sets {1,2} and {3} would be added as {1,2} and {1,2,3}.
    Oxel::PersistentIdSet hostSet;
    Oxel::PersistentIdSetSet hostSets;
    for (const auto& entry : entries) {
        for (const IdSet& set : entry.second) {
            for (int id : set) hostSet.Add(id);
            hostSets.Add(hostSet);
            hostSet.Clear();
        }
        map.Set(Oxel::UTF8String(entry.first.c_str()), hostSets);
        hostSets.Clear();
    }
    return map;
}

// Entries come out in the order of the map's KeyAt, which need not be the order they were put in.
Entries FromHostMap(const Oxel::EditableDataIdToPersistentIdMap& map) {
    Entries entries;
    entries.reserve(map.Size());
    for (std::size_t i = 0; i < map.Size(); ++i) {
        const Oxel::UTF8String key = map.KeyAt(i);
        const Oxel::PersistentIdSetSet hostSets = map.Get(key);
        // Sized up front, so an empty host set still yields an empty set in its place.
        SetList sets(hostSets.Size());
        for (std::size_t j = 0; j < sets.size(); ++j) {
            const Oxel::PersistentIdSet& hostSet = hostSets.At(j);
            for (std::size_t k = 0; k < hostSet.Size(); ++k) sets[j].push_back(hostSet.At(k));
        }
        entries.emplace_back(key.Value(), std::move(sets));
    }
    return entries;
}

}  // namespace oxel_bench
