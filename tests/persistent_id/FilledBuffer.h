// What a face delta buffer gives the host map, for the internal tests: the
// entries, and the notes of its departures in the order they came.
#pragma once

#include <oxel_test/HostValues.h>

#include "persistent_id/FaceDeltaBufferFill.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <cstdint>
#include <vector>

namespace oxel_test {

struct Filled {
    Entries entries;
    std::vector<std::uint32_t> departures;
};

inline bool operator==(const Filled& a, const Filled& b) {
    return a.entries == b.entries && a.departures == b.departures;
}

// A note that tells departures apart, for the buffer's own tests.
struct TestNote {
    std::uint32_t value;
};

inline std::uint32_t ValueOf(Oxel::PersistentIdExtensionData::NoNote /*note*/) { return 0; }
inline std::uint32_t ValueOf(TestNote note) { return note.value; }

// The library's reader's buffer gives each departure as 0.
template <class Note>
Filled FillOf(const Oxel::PersistentIdExtensionData::BasicFaceDeltaBuffer<Note>& buffer) {
    Oxel::EditableDataIdToPersistentIdMap map;
    Filled filled;
    buffer.Fill(map, [&filled](Note note) { filled.departures.push_back(ValueOf(note)); });
    filled.entries = FromHost(map);
    return filled;
}

}  // namespace oxel_test
