// The writer of face delta records: the map, entry by entry in index order,
// as [{"<face data id>":[[<id>,...],...]},...], or null for an empty map.
#include <oxel/PersistentIdExtensionData.h>

#include "payload/PayloadWriter.h"
#include "persistent_id/FaceDeltaTypeId.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <nlohmann/json.hpp>

#include <cstddef>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

using json = nlohmann::json;

// Every value is built in place inside the document, so nothing is copied
// and an exception leaves only the document to tear down.
void AppendSets(const Oxel::PersistentIdSetSet& sets, json& setList) {
    auto& setArrays = setList.get_ref<json::array_t&>();
    setArrays.reserve(sets.Size());
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        const Oxel::PersistentIdSet& set = sets.At(j);
        auto& ids = setArrays.emplace_back(json::value_t::array).get_ref<json::array_t&>();
        if (set.IsEmpty()) continue;
        ids.reserve(set.Size());
        for (std::size_t k = 0; k < set.Size(); ++k) ids.emplace_back(set.At(k));
    }
}

void WriteFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map, json& root) {
    Oxel::UTF8String key;
    for (std::size_t i = 0; i < map.Size(); ++i) {
        key = map.KeyAt(i);
        const Oxel::PersistentIdSetSet sets = map.Get(key);
        if (root.is_null()) {
            root = json::value_t::array;
            root.get_ref<json::array_t&>().reserve(map.Size());
        }
        json& entry = root.get_ref<json::array_t&>().emplace_back(json::value_t::object);
        json& setList = entry[key.Value()];
        setList = json::value_t::array;
        AppendSets(sets, setList);
    }
}

}  // namespace

Oxel::ExtensionDataContent FaceDeltaDataIdToPersistentIdMapExtensionData::AsExtensionDataContent() {
    const Oxel::EditableDataIdToPersistentIdMap& map = *m_pFaceDataIdToPersistentIdMap;
    return Payload::WritePayload(kExtensionData_FaceDeltaDataIdToPersistentIdMap,
                                 [&map](json& root) { WriteFaceDelta(map, root); });
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
