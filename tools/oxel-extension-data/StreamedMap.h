// A host map that keeps nothing: each entry the reader stores is handed on
// as the reader stores it, so that the tool can print or compare a map of
// any size without holding it.
#pragma once

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <functional>
#include <utility>

namespace oxel_tool {

class StreamedMap final : public Oxel::EditableDataIdToPersistentIdMap {
public:
    using Entry = std::function<void(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets)>;

    explicit StreamedMap(Entry entry) : m_entry(std::move(entry)) {}

    // The reader's only call on the map it fills.
    void Set(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) override { m_entry(key, sets); }

private:
    Entry m_entry;
};

}  // namespace oxel_tool
