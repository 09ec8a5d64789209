// The reader of face delta records, the constructor from a record. The text
// is read whole into a compact buffer first (FaceDeltaTextReader.h), so that
// a text that does not parse gives the host nothing; then the text is freed
// and the map is filled from the buffer (FaceDeltaBufferFill.h).
#include <oxel/PersistentIdExtensionData.h>

#include "payload/RecordAccess.h"
#include "persistent_id/FaceDeltaBufferFill.h"
#include "persistent_id/FaceDeltaTextReader.h"

#include <memory>

namespace Oxel {
namespace PersistentIdExtensionData {

FaceDeltaDataIdToPersistentIdMapExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData(
    const Oxel::ExtensionDataContent& content)
    : m_pFaceDataIdToPersistentIdMap(nullptr) {
    // Owned locally until the read is over: if the read throws, no
    // destructor would run to free the map.
    auto map = std::make_unique<Oxel::EditableDataIdToPersistentIdMap>();
    FaceDeltaBuffer buffer;
    Payload::DataText text(content);
    const bool parsed = ReadFaceDeltaText(text.Begin(), text.End(), buffer);
    text.Release();
    if (parsed) {
        buffer.Fill(*map, [](NoNote /*note*/) { Payload::ReportMalformedPayload(); });
    } else {
        Payload::ReportMalformedPayload();
    }
    m_pFaceDataIdToPersistentIdMap = map.release();
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
