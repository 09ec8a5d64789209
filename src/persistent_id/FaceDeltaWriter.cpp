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
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

using json = nlohmann::json;

// One entry's identifiers, set after set, taken out of the copy that the
// host's Get returns. Holding them here lets that copy be freed before the
// entry's JSON values are allocated: were the copy's small blocks freed in
// between, the allocator would hand them to the document, scattering it
// over memory, and both serialising and tearing down a large document get
// markedly slower. The buffers keep their capacity from entry to entry.
struct EntryIds {
    std::vector<int> ids;
    std::vector<std::size_t> setSizes;
};

void TakeIds(const Oxel::PersistentIdSetSet& sets, EntryIds& taken) {
    taken.ids.clear();
    taken.setSizes.clear();
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        const Oxel::PersistentIdSet& set = sets.At(j);
        std::size_t count = 0;
        if (!set.IsEmpty()) {
            for (std::size_t k = 0; k < set.Size(); ++k, ++count) taken.ids.push_back(set.At(k));
        }
        taken.setSizes.push_back(count);
    }
}

// Every value is built in place inside the document, so nothing is copied
// and an exception leaves only the document to tear down.
void AppendSets(const EntryIds& taken, json& setList) {
    auto& setArrays = setList.get_ref<json::array_t&>();
    setArrays.reserve(taken.setSizes.size());
    const int* next = taken.ids.data();
    for (const std::size_t count : taken.setSizes) {
        auto& ids = setArrays.emplace_back(json::value_t::array).get_ref<json::array_t&>();
        if (count == 0) continue;
        ids.reserve(count);
        for (std::size_t k = 0; k < count; ++k) ids.emplace_back(*next++);
    }
}

void WriteFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map, json& root) {
    Oxel::UTF8String key;
    EntryIds taken;
    for (std::size_t i = 0; i < map.Size(); ++i) {
        key = map.KeyAt(i);
        // The host's copy lives only for this statement.
        TakeIds(map.Get(key), taken);
        if (root.is_null()) {
            root = json::value_t::array;
            root.get_ref<json::array_t&>().reserve(map.Size());
        }
        json& entry = root.get_ref<json::array_t&>().emplace_back(json::value_t::object);
        json& setList = entry[key.Value()];
        setList = json::value_t::array;
        AppendSets(taken, setList);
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
