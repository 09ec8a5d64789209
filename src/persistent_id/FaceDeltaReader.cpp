// The reader of face delta records. It accepts more than the writer makes:
// every value is walked the way the JSON library iterates it (array
// elements in order, object member values in name order, null as nothing, a
// scalar as itself once), so foreign shapes are read where they make sense,
// skipped where they do not, and end the reading where no key can be had.
#include <oxel/PersistentIdExtensionData.h>

#include "payload/PayloadReader.h"
#include "persistent_id/PersistentIdConversion.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <nlohmann/json.hpp>

#include <memory>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

using json = nlohmann::json;
using Payload::ReportMalformedPayload;

void ReadFaceDelta(const json& root, Oxel::EditableDataIdToPersistentIdMap& map) {
    // One key, one set and one list of sets serve every element.
    Oxel::UTF8String key;
    Oxel::PersistentIdSet set;
    Oxel::PersistentIdSetSet setList;
    for (const json& element : root) {
        if (element.is_array()) {
            ReportMalformedPayload();
            continue;
        }
        // Without an object there is no key: the reading ends here, and what
        // was stored before stays.
        if (!element.is_object()) {
            ReportMalformedPayload();
            return;
        }
        // No member, no key: storing it under the empty key would make it
        // look like a real entry whose identifier is empty.
        if (element.empty()) {
            ReportMalformedPayload();
            continue;
        }
        // The key is taken as a C string, so a name with an escaped NUL is cut there.
        key = element.begin().key().c_str();
        for (const json& sets : element) {
            for (const json& ids : sets) {
                for (const json& id : ids) {
                    if (id.is_number()) {
                        set.Add(ToPersistentId(id));
                    } else {
                        ReportMalformedPayload();
                    }
                }
                setList.Add(set);
                set.Clear();
            }
        }
        map.Set(key, setList);
        setList.Clear();
    }
}

}  // namespace

FaceDeltaDataIdToPersistentIdMapExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData(
    const Oxel::ExtensionDataContent& content)
    : m_pFaceDataIdToPersistentIdMap(nullptr) {
    // Owned locally until the read is over: if the read throws, no
    // destructor would run to free the map.
    auto map = std::make_unique<Oxel::EditableDataIdToPersistentIdMap>();
    Payload::ReadPayload(content, [&map](const json& root) { ReadFaceDelta(root, *map); });
    m_pFaceDataIdToPersistentIdMap = map.release();
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
