// What a face delta buffer gives the host map, for the internal tests: the
// entries, and the places of its departures (the identifiers, sets and
// entries given before each) in the order they came.
#pragma once

#include <oxel_test/HostValues.h>

#include "persistent_id/FaceDeltaBuffer.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <cstdint>
#include <vector>

namespace oxel_test {

struct Filled {
    Entries entries;
    std::vector<std::uint64_t> departures;
};

inline bool operator==(const Filled& a, const Filled& b) {
    return a.entries == b.entries && a.departures == b.departures;
}

inline Filled FillOf(const Oxel::PersistentIdExtensionData::FaceDeltaBuffer& buffer) {
    Oxel::EditableDataIdToPersistentIdMap map;
    Filled filled;
    buffer.Fill(map, [&filled](std::uint64_t place) { filled.departures.push_back(place); });
    filled.entries = FromHost(map);
    return filled;
}

}  // namespace oxel_test
