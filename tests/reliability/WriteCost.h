// What one face delta write costs in heap, beside what the host's own
// operations cost for the same write: its KeyAt and Get per entry, and a
// record stamped with a ready text. The growth tests hold the difference.
#pragma once

#include "AllocationCount.h"

#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/ProcessorExtensionDataTypeIdTexts.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <string>

namespace oxel_test {

struct WriteCost {
    std::size_t textBytes = 0;
    HeapCost ours;
    HeapCost host;
    // The host's copies of an entry's sets, held while the entry is written.
    std::size_t setsPeak = 0;
};

inline WriteCost WriteCostOf(const Entries& entries) {
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData delta(ToHost(entries));
    WriteCost cost;
    cost.ours = HeapCostOf([&] { static_cast<void>(delta.AsExtensionDataContent()); });
    const std::string text = delta.AsExtensionDataContent().Data().Value();
    cost.textBytes = text.size();
    const Oxel::EditableDataIdToPersistentIdMap& map = delta.FaceDataIdToPersistentIdMap();
    const auto readEntries = [&map] {
        Oxel::UTF8String key;
        for (std::size_t i = 0; i < map.Size(); ++i) {
            key = map.KeyAt(i);
            const Oxel::PersistentIdSetSet sets = map.Get(key);
            static_cast<void>(sets.Size());
        }
    };
    cost.setsPeak = HeapCostOf(readEntries).peak;
    cost.host = HeapCostOf([&] {
        readEntries();
        Oxel::ExtensionDataContent record;
        record.SetTypeId(
            Oxel::UTF8String(Oxel::ProcessorExtensionDataTypeIdTexts::kExtensionData_FaceDeltaDataIdToPersistentIdMap));
        record.SetData(Oxel::UTF8String(text.c_str()));
    });
    return cost;
}

}  // namespace oxel_test
