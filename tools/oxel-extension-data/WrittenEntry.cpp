#include "WrittenEntry.h"

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>

#include <cstring>

namespace oxel_tool {

// The writer's own text of the key with no sets, `[{"<key>":[]}]`, cut
// to the name: what follows the name in the writer's text is the same for
// every entry, and is put by PutWrittenEntry.
std::string WrittenEntryName(const Oxel::UTF8String& key) {
    Oxel::EditableDataIdToPersistentIdMap alone;
    alone.Set(key, Oxel::PersistentIdSetSet());
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(alone);
    const Oxel::UTF8String written = faceDelta.AsExtensionDataContent().Data();
    const char* const text = written.Value();
    constexpr std::size_t kOpening = 1;  // [
    constexpr std::size_t kClosing = 4;  // []}]
    return std::string(text + kOpening, std::strlen(text) - kOpening - kClosing);
}

}  // namespace oxel_tool
