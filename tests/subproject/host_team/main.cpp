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
#include <iostream>
#include <sstream>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

// "key [id id] [id]" per entry, entries joined by ", ".
std::string Described(const Oxel::EditableDataIdToPersistentIdMap& map) {
    std::ostringstream text;
    for (std::size_t i = 0; i < map.Size(); ++i) {
        const Oxel::UTF8String key = map.KeyAt(i);
        text << (i == 0 ? "" : ", ") << key.Value();
        const Oxel::PersistentIdSetSet sets = map.Get(key);
        for (std::size_t j = 0; j < sets.Size(); ++j) {
            text << " [";
            for (std::size_t k = 0; k < sets.At(j).Size(); ++k) text << (k == 0 ? "" : " ") << sets.At(j).At(k);
            text << ']';
        }
    }
    return text.str();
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
    const std::string readBack = Described(read.FaceDataIdToPersistentIdMap());
    std::cout << "face-delta " << record.Data().Value() << " read " << readBack << '\n';
    return readBack == Described(map);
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
    const std::string kept = Described(faceDelta.FaceDataIdToPersistentIdMap());
    std::cout << "malformed phantom read " << (phantom.IsPhantom() ? "true" : "false") << ", malformed face-delta kept "
              << kept << '\n';
    return !phantom.IsPhantom() && kept == "a [1]";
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
