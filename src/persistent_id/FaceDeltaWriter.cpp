// The writer of face delta records: the map, entry by entry in index order,
// as [{"<face data id>":[[<id>,...],...]},...], or null for an empty map,
// serialised straight into the record's text. With it, the object's own
// copy of the map that it writes.
#include <oxel/PersistentIdExtensionData.h>

#include "payload/CompactForm.h"
#include "payload/CompactText.h"
#include "payload/DecimalText.h"
#include "payload/RecordAccess.h"

#include <oxel/ProcessorExtensionDataTypeIdTexts.h>

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Oxel {
namespace PersistentIdExtensionData {

// Stamped on every face delta record; built once at load.
const Oxel::UTF8String kExtensionData_FaceDeltaDataIdToPersistentIdMap(
    ProcessorExtensionDataTypeIdTexts::kExtensionData_FaceDeltaDataIdToPersistentIdMap);

namespace {

// The fewest bytes an entry takes: {"":[]} and a separator.
constexpr std::size_t kLeastEntryBytes = 8;
// Identifiers written into one room: a set of a few dozen asks once, and
// the room a chunk leaves unused at its end stays a few hundred bytes.
constexpr std::size_t kIdsPerRoom = 32;
// Each identifier with the separator after it.
constexpr std::size_t kMostIdBytes = Payload::kMostIdCharacters + 1;

// Writes `token` at `out` and returns the end of what was written.
template <std::size_t kSize>
char* Put(char* out, const char (&token)[kSize]) noexcept {
    std::memcpy(out, token, kSize - 1);
    return out + (kSize - 1);
}

// A set as [<id>,...], after the name's end before the first of its list
// and a separator before every other, and after the last of its list the
// entry's end. The set is the host's copy, which nothing changes while it
// is written: its size is asked once.
void WriteSet(const Oxel::PersistentIdSet& set, bool first, bool last, Payload::CompactText& text) {
    const std::size_t count = set.IsEmpty() ? 0 : set.Size();
    std::size_t k = 0;
    do {
        const std::size_t batch = std::min(count - k, kIdsPerRoom);
        // Up to four characters before the identifiers and three after.
        char* out = text.Room(batch * kMostIdBytes + 7);
        if (k == 0) {
            if (first) {
                out = Put(out, Payload::kNameClose);
            } else {
                *out++ = Payload::kSeparator;
            }
            *out++ = Payload::kSetOpen;
        }
        for (const std::size_t end = k + batch; k < end; ++k) {
            out = Payload::WriteDecimal(out, set.At(k));
            *out++ = Payload::kSeparator;
        }
        if (k == count) {
            // The last identifier's separator, in this same room, becomes
            // the set's end.
            if (count != 0) --out;
            *out++ = Payload::kSetClose;
            if (last) out = Put(out, Payload::kEntryClose);
        }
        text.Keep(out);
    } while (k < count);
}

// The entry's set list after its name, and the entry's end.
void WriteSets(const Oxel::PersistentIdSetSet& sets, Payload::CompactText& text) {
    const std::size_t count = sets.Size();
    if (count == 0) {
        char* const out = text.Room(sizeof Payload::kNameClose + sizeof Payload::kEntryClose);
        text.Keep(Put(Put(out, Payload::kNameClose), Payload::kEntryClose));
        return;
    }
    for (std::size_t j = 0; j < count; ++j) WriteSet(sets.At(j), j == 0, j + 1 == count, text);
}

void WriteFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map, Oxel::UTF8String& data) {
    // Entries are much of a size: the text guesses its own from the first.
    Payload::CompactText text(map.Size() * kLeastEntryBytes, map.Size());
    Oxel::UTF8String key;
    std::size_t i = 0;
    for (; i < map.Size(); ++i) {
        key = map.KeyAt(i);
        // The host's copy of the entry's sets lives only for this entry.
        const Oxel::PersistentIdSetSet sets = map.Get(key);
        char* out = text.Room(1 + sizeof Payload::kEntryOpen);
        *out++ = i == 0 ? Payload::kMapOpen : Payload::kSeparator;
        text.Keep(Put(out, Payload::kEntryOpen));
        text.AppendName(key.Value());
        WriteSets(sets, text);
        text.EndPiece();
    }
    if (i == 0) {
        text.Append(Payload::kEmptyMapText, Payload::kEmptyMapTextLength);
    } else {
        text.Append(Payload::kMapClose);
    }
    // The last key is not held while the text is joined and copied.
    key = Oxel::UTF8String();
    text.Take(data);
}

}  // namespace

FaceDeltaDataIdToPersistentIdMapExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData(
    const Oxel::EditableDataIdToPersistentIdMap& map)
    : m_pFaceDataIdToPersistentIdMap(new Oxel::EditableDataIdToPersistentIdMap(map)) {}

FaceDeltaDataIdToPersistentIdMapExtensionData::~FaceDeltaDataIdToPersistentIdMapExtensionData() {
    delete m_pFaceDataIdToPersistentIdMap;
}

const Oxel::EditableDataIdToPersistentIdMap&
FaceDeltaDataIdToPersistentIdMapExtensionData::FaceDataIdToPersistentIdMap() const {
    return *m_pFaceDataIdToPersistentIdMap;
}

Oxel::ExtensionDataContent FaceDeltaDataIdToPersistentIdMapExtensionData::AsExtensionDataContent() {
    const Oxel::EditableDataIdToPersistentIdMap& map = *m_pFaceDataIdToPersistentIdMap;
    return Payload::WriteRecord(kExtensionData_FaceDeltaDataIdToPersistentIdMap,
                                [&map](Oxel::UTF8String& data) { WriteFaceDelta(map, data); });
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
