// The reader of face delta records, the constructor from a record. The text
// is read whole into a compact buffer first, the writer's own form by the
// fast path (FaceDeltaTextFastPath.h), any other text by the walk
// (FaceDeltaTextWalk.h), so that a text that does not parse gives the host
// nothing; then the text is freed and the map is filled from the buffer.
#include <oxel/PersistentIdExtensionData.h>

#include "payload/RecordAccess.h"
#include "persistent_id/FaceDeltaTextFastPath.h"
#include "persistent_id/FaceDeltaTextWalk.h"

#include <cstdint>
#include <memory>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

// Reads the text [begin, end) into `buffer`, which must be empty; returns
// false, with `buffer` empty, when the text is no JSON. Precondition: *end
// is the text's terminating NUL.
bool ReadText(const char* begin, const char* end, FaceDeltaBuffer& buffer) {
    if (ReadFaceDeltaTextInWriterForm(begin, end, buffer)) return true;
    buffer.Clear();
    if (WalkFaceDeltaText(begin, end, buffer)) return true;
    buffer.Clear();
    return false;
}

}  // namespace

FaceDeltaDataIdToPersistentIdMapExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData(
    const Oxel::ExtensionDataContent& content)
    : m_pFaceDataIdToPersistentIdMap(nullptr) {
    // Owned locally until the read is over: if the read throws, no
    // destructor would run to free the map.
    auto map = std::make_unique<Oxel::EditableDataIdToPersistentIdMap>();
    FaceDeltaBuffer buffer;
    Payload::DataText text(content);
    const bool parsed = ReadText(text.Begin(), text.End(), buffer);
    text.Free();
    if (parsed) {
        buffer.Fill(*map, [](std::uint64_t /*place*/) { Payload::ReportMalformedPayload(); });
    } else {
        Payload::ReportMalformedPayload();
    }
    m_pFaceDataIdToPersistentIdMap = map.release();
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
