// The last stage of the face delta reader: the host map filled from the
// buffer, with each departure at its place among the host's calls.
#pragma once

#include "persistent_id/FaceDeltaBuffer.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <cstdint>

namespace Oxel {
namespace PersistentIdExtensionData {

template <class Note>
template <class OnDeparture>
std::size_t BasicFaceDeltaBuffer<Note>::Fill(Oxel::EditableDataIdToPersistentIdMap& map,
                                             OnDeparture&& depart) const {
    // One key, one set and one set list serve every entry.
    Oxel::UTF8String key;
    Oxel::PersistentIdSet set;
    Oxel::PersistentIdSetSet setList;
    std::uint64_t item = 0;
    std::size_t departure = 0;
    const auto departuresUpToHere = [&] {
        while (departure < m_departures.size() && m_departures[departure].position <= item) {
            depart(static_cast<const Note&>(m_departures[departure++]));
        }
    };
    std::size_t id = 0;
    std::size_t setIndex = 0;
    const std::size_t entries = m_entries.Size();
    std::size_t stored = 0;
    for (std::size_t e = 0; e < entries; ++e) {
        const Entry& entry = m_entries[e];
        departuresUpToHere();
        if (entry.key == nullptr) return stored;
        key = entry.key;
        for (; setIndex < entry.setEnd; ++setIndex) {
            for (; id < m_setEnds[setIndex]; ++id, ++item) {
                departuresUpToHere();
                set.Add(m_ids[id]);
            }
            departuresUpToHere();
            setList.Add(set);
            set.Clear();
            ++item;
        }
        departuresUpToHere();
        map.Set(key, setList);
        setList.Clear();
        ++item;
        ++stored;
    }
    departuresUpToHere();
    return stored;
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
