/*
 * Replays the host calls of a read and of a write with the JSON work taken out: the reader gets
 * its values ready-made, the writer its text.
 */
#include "HostOnly.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstring>
#include <memory>

namespace oxel_bench {

std::size_t ReadWithHostAlone(const Oxel::ExtensionDataContent& record, const Entries& entries) {
    const Oxel::UTF8String text = record.Data();
    const auto owned = std::make_unique<Oxel::EditableDataIdToPersistentIdMap>();
    Oxel::EditableDataIdToPersistentIdMap& map = *owned;
    // Key and sets are reused across entries, so the loop does not construct new ones each time.
    Oxel::UTF8String key;
    Oxel::PersistentIdSet set;
    Oxel::PersistentIdSetSet setList;
    for (const auto& entry : entries) {
        key = entry.first.c_str();
        for (const IdSet& ids : entry.second) {
            for (const int id : ids) set.Add(id);
            setList.Add(set);
            set.Clear();
        }
        map.Set(key, setList);
        setList.Clear();
    }
    // Uses both the map and the text, so neither piece of work can be dropped: 2 entries and a
    // 50-byte text give 52.
    return map.Size() + std::strlen(text.Value());
}

std::uint64_t WriteWithHostAlone(const Oxel::EditableDataIdToPersistentIdMap& map, const Oxel::UTF8String& typeId,
                                 const std::string& text, Oxel::ExtensionDataContent& record) {
    std::uint64_t checksum = 0;
    Oxel::UTF8String key;
    for (std::size_t i = 0; i < map.Size(); ++i) {
        key = map.KeyAt(i);
        // An empty key adds 0, its terminator.
        checksum += static_cast<unsigned char>(key.Value()[0]);
        const Oxel::PersistentIdSetSet sets = map.Get(key);
        for (std::size_t j = 0; j < sets.Size(); ++j) {
            const Oxel::PersistentIdSet& set = sets.At(j);
            if (set.IsEmpty()) continue;
            // The unsigned cast keeps the sum well defined for negative identifiers.
            for (std::size_t k = 0; k < set.Size(); ++k) checksum += static_cast<unsigned>(set.At(k));
        }
    }
    Oxel::ExtensionDataContent written;
    const Oxel::UTF8String data(text.c_str());
    written.SetTypeId(typeId);
    written.SetData(data);
    // The record is filled locally and moved out last, so the caller's old content is replaced in
    // one step.
    record = std::move(written);
    return checksum;
}

}  // namespace oxel_bench
