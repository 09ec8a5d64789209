// The host team's program: writes records with the extension-data library
// built against the team's own host, reads them back, and reads malformed
// ones, using nothing of the host but what the team's headers declare.
// Prints what it got; exits non-zero when a value did not come back.
#include <oxel/FaceSegmentBoundaryExtensionDataTypeIdDefinition.h>
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>
#include <oxel/ProcessorExtensionDataTypeIds.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <cstring>
#include <iostream>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

bool SameSets(const Oxel::PersistentIdSetSet& a, const Oxel::PersistentIdSetSet& b) {
    if (a.Size() != b.Size()) return false;
    for (std::size_t j = 0; j < a.Size(); ++j) {
        if (a.At(j).Size() != b.At(j).Size()) return false;
        for (std::size_t k = 0; k < a.At(j).Size(); ++k) {
            if (a.At(j).At(k) != b.At(j).At(k)) return false;
        }
    }
    return true;
}

bool SameMaps(const Oxel::EditableDataIdToPersistentIdMap& a, const Oxel::EditableDataIdToPersistentIdMap& b) {
    if (a.Size() != b.Size()) return false;
    for (std::size_t i = 0; i < a.Size(); ++i) {
        const Oxel::UTF8String key = a.KeyAt(i);
        const Oxel::UTF8String otherKey = b.KeyAt(i);
        if (std::strcmp(key.Value(), otherKey.Value()) != 0 || !SameSets(a.Get(key), b.Get(key))) return false;
    }
    return true;
}

void Fill(Oxel::ExtensionDataContent& record, const char* data) {
    record.SetTypeId(Oxel::UTF8String("not one of ours"));
    record.SetData(Oxel::UTF8String(data));
}

bool PhantomComesBack(bool flag) {
    PhantomObjectExtensionData2 written(flag);
    const Oxel::ExtensionDataContent record = written.AsExtensionDataContent();
    const PhantomObjectExtensionData2 read(record);
    std::cout << "phantom " << record.Data().Value() << " read " << (read.IsPhantom() ? "true" : "false") << '\n';
    return read.IsPhantom() == flag;
}

bool FaceDeltaComesBack() {
    Oxel::PersistentIdSet set;
    set.Add(5);
    set.Add(-7);
    Oxel::PersistentIdSetSet sets;
    sets.Add(set);
    set.Clear();
    sets.Add(set);
    Oxel::EditableDataIdToPersistentIdMap map;
    map.Set("f1", sets);
    map.Set("f2", Oxel::PersistentIdSetSet());
    set.Add(3);
    sets.Clear();
    sets.Add(set);
    map.Set("top \"lid\"", sets);

    FaceDeltaDataIdToPersistentIdMapExtensionData written(map);
    const Oxel::ExtensionDataContent record = written.AsExtensionDataContent();
    const FaceDeltaDataIdToPersistentIdMapExtensionData read(record);
    const bool same = SameMaps(map, read.FaceDataIdToPersistentIdMap());
    std::cout << "face-delta " << record.Data().Value() << " read " << (same ? "the same map" : "another map") << '\n';
    return same;
}

// A host whose assertion switch answers true must read malformed texts as
// any host does: the default value, kept entries, no exception.
bool MalformedTextsReadAsDefaults() {
    Oxel::ExtensionDataContent phantomRecord;
    Fill(phantomRecord, "{\"m_bPhantom\":1}");
    const PhantomObjectExtensionData2 phantom(phantomRecord);
    Oxel::ExtensionDataContent faceDeltaRecord;
    Fill(faceDeltaRecord, "[{\"a\":[[1]]},7,{\"b\":[]}]");
    const FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(faceDeltaRecord);
    const Oxel::EditableDataIdToPersistentIdMap& kept = faceDelta.FaceDataIdToPersistentIdMap();
    std::cout << "malformed phantom read " << (phantom.IsPhantom() ? "true" : "false") << ", malformed face-delta kept "
              << kept.Size() << " entry\n";
    return !phantom.IsPhantom() && kept.Size() == 1 && std::strcmp(kept.KeyAt(0).Value(), "a") == 0;
}

}  // namespace

int main() {
    const bool phantom = PhantomComesBack(true) && PhantomComesBack(false);
    const bool faceDelta = FaceDeltaComesBack();
    const bool malformed = MalformedTextsReadAsDefaults();
    std::cout << "published " << Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy.Value() << ' '
              << FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId().Value() << '\n';
    return phantom && faceDelta && malformed ? 0 : 1;
}
