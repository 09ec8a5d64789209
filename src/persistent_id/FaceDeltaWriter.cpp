// The writer of face delta records: the map, entry by entry in index order,
// as [{"<face data id>":[[<id>,...],...]},...], or null for an empty map,
// serialised straight into the record's text.
#include <oxel/PersistentIdExtensionData.h>

#include "payload/CompactForm.h"
#include "payload/CompactText.h"
#include "payload/RecordAccess.h"

#include <oxel/ProcessorExtensionDataTypeIdTexts.h>

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>

namespace Oxel {
namespace PersistentIdExtensionData {

// Stamped on every face delta record; built once at load.
const Oxel::UTF8String kExtensionData_FaceDeltaDataIdToPersistentIdMap(
    ProcessorExtensionDataTypeIdTexts::kExtensionData_FaceDeltaDataIdToPersistentIdMap);

namespace {

// The fewest bytes an entry takes: {"":[]} and a comma.
constexpr std::size_t kLeastEntryBytes = 8;

void WriteSets(const Oxel::PersistentIdSetSet& sets, Payload::CompactText& text) {
    text.Append('[');
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        if (j != 0) text.Append(',');
        text.Append('[');
        const Oxel::PersistentIdSet& set = sets.At(j);
        if (!set.IsEmpty()) {
            for (std::size_t k = 0; k < set.Size(); ++k) {
                if (k != 0) text.Append(',');
                text.AppendInt(set.At(k));
            }
        }
        text.Append(']');
    }
    text.Append(']');
}

void WriteFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map, Oxel::UTF8String& data) {
    Payload::CompactText text(map.Size() * kLeastEntryBytes);
    Oxel::UTF8String key;
    std::size_t i = 0;
    for (; i < map.Size(); ++i) {
        key = map.KeyAt(i);
        // The host's copy of the entry's sets lives only for this entry.
        const Oxel::PersistentIdSetSet sets = map.Get(key);
        text.Append(i == 0 ? '[' : ',');
        text.Append('{');
        text.AppendString(key.Value());
        text.Append(':');
        WriteSets(sets, text);
        text.Append('}');
    }
    if (i == 0) {
        text.Append(Payload::kEmptyMapText, Payload::kEmptyMapTextLength);
    } else {
        text.Append(']');
    }
    // The last key is not held while the text is joined and copied.
    key = Oxel::UTF8String();
    text.Take(data);
}

}  // namespace

Oxel::ExtensionDataContent FaceDeltaDataIdToPersistentIdMapExtensionData::AsExtensionDataContent() {
    const Oxel::EditableDataIdToPersistentIdMap& map = *m_pFaceDataIdToPersistentIdMap;
    return Payload::WriteRecord(kExtensionData_FaceDeltaDataIdToPersistentIdMap,
                                [&map](Oxel::UTF8String& data) { WriteFaceDelta(map, data); });
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
