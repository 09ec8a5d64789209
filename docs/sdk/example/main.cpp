// Writes a phantom flag record and a face delta record with the library,
// reads each back, and prints the records and what was read. Exits 1 when
// a value does not come back.
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>

#include <cstddef>
#include <iostream>

int main() {
    using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;
    const Oxel::ExtensionDataContent phantom = PhantomObjectExtensionData2(true).AsExtensionDataContent();
    const bool phantomRead = PhantomObjectExtensionData2(phantom).IsPhantom();
    std::cout << phantom.TypeId().Value() << ' ' << phantom.Data().Value() << " -> "
              << (phantomRead ? "phantom" : "not phantom") << '\n';

    Oxel::PersistentIdSet ids;
    ids.Add(5);
    ids.Add(-7);
    Oxel::PersistentIdSetSet sets;
    sets.Add(ids);
    Oxel::EditableDataIdToPersistentIdMap map;
    map.Set("f1", sets);
    using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
    const Oxel::ExtensionDataContent faceDelta =
        FaceDeltaDataIdToPersistentIdMapExtensionData(map).AsExtensionDataContent();
    const FaceDeltaDataIdToPersistentIdMapExtensionData read(faceDelta);
    const std::size_t entries = read.FaceDataIdToPersistentIdMap().Size();
    std::cout << faceDelta.TypeId().Value() << ' ' << faceDelta.Data().Value() << " -> " << entries << " entry\n";
    return phantomRead && entries == 1 ? 0 : 1;
}
