#include "WrittenEntry.h"

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <cstring>

namespace oxel_tool {

std::string WrittenEntry(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
    Oxel::EditableDataIdToPersistentIdMap alone;
    alone.Set(key, sets);
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(alone);
    const Oxel::UTF8String written = faceDelta.AsExtensionDataContent().Data();
    const char* const text = written.Value();
    // "[" and "]" around the one entry.
    return std::string(text + 1, std::strlen(text) - 2);
}

}  // namespace oxel_tool
