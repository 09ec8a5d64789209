// Test helpers: building host values from plain C++ values and back, so
// that tests state maps and records as literals and compare them with ==.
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

// Every byte of a host string, to compare with ==.
inline std::string Bytes(const Oxel::UTF8String& text) { return std::string(text.Value(), text.Length()); }

inline Oxel::ExtensionDataContent Record(const std::string& data, const std::string& typeId = "") {
    Oxel::ExtensionDataContent record;
    record.SetTypeId(Oxel::UTF8String(typeId.c_str()));
    record.SetData(Oxel::UTF8String(data.c_str()));
    return record;
}

inline Oxel::PersistentIdSetSet ToHost(const SetList& sets) {
    Oxel::PersistentIdSetSet hostSets;
    for (const Set& set : sets) {
        Oxel::PersistentIdSet hostSet;
        for (int id : set) hostSet.Add(id);
        hostSets.Add(hostSet);
    }
    return hostSets;
}

inline Oxel::EditableDataIdToPersistentIdMap ToHost(const Entries& entries) {
    Oxel::EditableDataIdToPersistentIdMap map;
    for (const auto& entry : entries) map.Set(Oxel::UTF8String(entry.first.c_str()), ToHost(entry.second));
    return map;
}

inline SetList FromHost(const Oxel::PersistentIdSetSet& hostSets) {
    SetList sets;
    for (std::size_t j = 0; j < hostSets.Size(); ++j) {
        const Oxel::PersistentIdSet& hostSet = hostSets.At(j);
        Set set;
        for (std::size_t k = 0; k < hostSet.Size(); ++k) set.push_back(hostSet.At(k));
        sets.push_back(std::move(set));
    }
    return sets;
}

inline Entries FromHost(const Oxel::EditableDataIdToPersistentIdMap& map) {
    Entries entries;
    for (std::size_t i = 0; i < map.Size(); ++i) {
        const Oxel::UTF8String key = map.KeyAt(i);
        entries.emplace_back(key.Value(), FromHost(map.Get(key)));
    }
    return entries;
}

}  // namespace oxel_test
