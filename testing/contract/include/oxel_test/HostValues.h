// Host values from plain C++ values and back, so that tests, fuzz checks
// and benchmarks state maps and records as literals and compare them with
// ==. Only the host operations the library itself may use appear here, and
// no host object is copied or moved, which a host need not allow; so these
// build against any host.
#pragma once

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace oxel_test {

using Set = std::vector<int>;
using SetList = std::vector<Set>;
// One (face data identifier, sets) pair per entry, in index order.
using Entries = std::vector<std::pair<std::string, SetList>>;

// Returned by its name, as the library's writers return theirs: the return
// is elided, so a host that declares a move but defines none still links.
inline Oxel::ExtensionDataContent Record(const std::string& data, const std::string& typeId = "") {
    Oxel::ExtensionDataContent record;
    record.SetTypeId(Oxel::UTF8String(typeId.c_str()));
    record.SetData(Oxel::UTF8String(data.c_str()));
    return record;
}

// Sets `key` in `map` to `sets`, through the host's own Set.
inline void SetEntry(Oxel::EditableDataIdToPersistentIdMap& map, const std::string& key, const SetList& sets) {
    Oxel::PersistentIdSetSet hostSets;
    Oxel::PersistentIdSet hostSet;
    for (const Set& set : sets) {
        for (int id : set) hostSet.Add(id);
        hostSets.Add(hostSet);
        hostSet.Clear();
    }
    map.Set(Oxel::UTF8String(key.c_str()), hostSets);
}

inline Oxel::EditableDataIdToPersistentIdMap ToHost(const Entries& entries) {
    Oxel::EditableDataIdToPersistentIdMap map;
    for (const auto& entry : entries) SetEntry(map, entry.first, entry.second);
    return map;
}

inline SetList FromHost(const Oxel::PersistentIdSetSet& hostSets) {
    SetList sets(hostSets.Size());
    for (std::size_t j = 0; j < sets.size(); ++j) {
        const Oxel::PersistentIdSet& hostSet = hostSets.At(j);
        for (std::size_t k = 0; k < hostSet.Size(); ++k) sets[j].push_back(hostSet.At(k));
    }
    return sets;
}

inline Entries FromHost(const Oxel::EditableDataIdToPersistentIdMap& map) {
    Entries entries;
    entries.reserve(map.Size());
    for (std::size_t i = 0; i < map.Size(); ++i) {
        const Oxel::UTF8String key = map.KeyAt(i);
        entries.emplace_back(key.Value(), FromHost(map.Get(key)));
    }
    return entries;
}

}  // namespace oxel_test
