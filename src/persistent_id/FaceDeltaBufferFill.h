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
std::size_t BasicFaceDeltaBuffer<Note>::Fill(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture&& depart) const {
    // The writer's own texts, nearly every record, have no departure: their
    // filling counts no places and looks for none.
    if (m_departures.Size() == 0) return FillFrom<false>(map, depart);
    return FillFrom<true>(map, depart);
}

template <class Note>
template <bool kDepartures, class OnDeparture>
std::size_t BasicFaceDeltaBuffer<Note>::FillFrom(Oxel::EditableDataIdToPersistentIdMap& map,
                                                 OnDeparture& depart) const {
    // One key, one set and one set list serve every entry.
    Oxel::UTF8String key;
    Oxel::PersistentIdSet set;
    Oxel::PersistentIdSetSet setList;
    std::uint64_t item = 0;
    // The next departure's place, or none.
    const std::size_t departures = m_departures.Size();
    std::size_t departed = 0;
    typename decltype(m_departures)::Reader departure(m_departures);
    Departure next{};
    const auto placeOfNext = [&]() -> std::uint64_t {
        if (departed == departures) return ~std::uint64_t{0};
        next = departure.Next();
        return next.position;
    };
    std::uint64_t nextDeparture = placeOfNext();
    const auto departuresUpToHere = [&] {
        if constexpr (!kDepartures) return;
        while (nextDeparture <= item) {
            ++departed;
            depart(static_cast<const Note&>(next));
            nextDeparture = placeOfNext();
        }
    };
    typename decltype(m_ids)::Reader ids(m_ids);
    typename decltype(m_setEnds)::Reader setEnds(m_setEnds);
    typename decltype(m_entries)::Reader entryReader(m_entries);
    std::size_t id = 0;
    std::size_t setIndex = 0;
    const std::size_t entries = m_entries.Size();
    std::size_t stored = 0;
    for (std::size_t e = 0; e < entries; ++e) {
        const Entry& entry = entryReader.Next();
        departuresUpToHere();
        if (entry.key == nullptr) return stored;
        key = entry.key;
        for (; setIndex < entry.setEnd; ++setIndex) {
            const std::size_t setEnd = setEnds.Next();
            if constexpr (kDepartures) {
                for (; id < setEnd; ++id, ++item) {
                    departuresUpToHere();
                    set.Add(ids.Next());
                }
            } else {
                // No place to count: the identifiers go over block by block.
                ids.ForNext(setEnd - id, [&set](int value) { set.Add(value); });
                id = setEnd;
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
