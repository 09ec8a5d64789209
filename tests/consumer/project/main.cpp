// Writes a record of each kind with the installed library, reads it back,
// and prints what it got, then the version of the headers beside the
// package's; exits non-zero when a value did not come back or a record was
// not recognised by its type identifier text.
#include <oxel/FaceSegmentBoundaryExtensionDataTypeIdDefinition.h>
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>
#include <oxel/ProcessorExtensionDataTypeIdTexts.h>
#include <oxel/ProcessorExtensionDataTypeIds.h>
#include <oxel/ProcessorExtensionDataVersion.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstring>
#include <iostream>

namespace {

// Compares by position at both levels, so the same ids in another order, or the same sets in
// another order, count as different. Sizes are checked before At() so that an index taken from a
// is within b too.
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

// Requires the same keys at the same positions, then the same sets under each. The || stops at the
// first difference, so b is asked for a key's sets only once its own key at that position has
// matched.
bool SameMaps(const Oxel::EditableDataIdToPersistentIdMap& a, const Oxel::EditableDataIdToPersistentIdMap& b) {
    if (a.Size() != b.Size()) return false;
    for (std::size_t i = 0; i < a.Size(); ++i) {
        const Oxel::UTF8String key = a.KeyAt(i);
        if (std::strcmp(key.Value(), b.KeyAt(i).Value()) != 0 || !SameSets(a.Get(key), b.Get(key))) return false;
    }
    return true;
}

}  // namespace

int main() {
    Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2 phantom(true);
    const Oxel::ExtensionDataContent phantomRecord = phantom.AsExtensionDataContent();
    // Built from the record alone, so the flag printed here and tested at the end has been through
    // the written form.
    const Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2 phantomRead(phantomRecord);
    std::cout << "phantom " << phantomRecord.TypeId().Value() << ' ' << phantomRecord.Data().Value() << " read "
              << (phantomRead.IsPhantom() ? "true" : "false") << '\n';

    // The map holds both kinds of emptiness: f1 has a set of two ids, one of them negative, beside
    // a set with none, and f2 has no sets at all. A reader that dropped either would fail SameMaps
    // on a size.
    Oxel::PersistentIdSet set;
    set.Add(5);
    set.Add(-7);
    Oxel::PersistentIdSetSet sets;
    sets.Add(set);
    sets.Add(Oxel::PersistentIdSet());
    Oxel::EditableDataIdToPersistentIdMap map;
    map.Set("f1", sets);
    map.Set("f2", Oxel::PersistentIdSetSet());
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(map);
    const Oxel::ExtensionDataContent faceDeltaRecord = faceDelta.AsExtensionDataContent();
    const Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData faceDeltaRead(faceDeltaRecord);
    const bool sameMap = SameMaps(map, faceDeltaRead.FaceDataIdToPersistentIdMap());
    std::cout << "face-delta " << faceDeltaRecord.TypeId().Value() << ' ' << faceDeltaRecord.Data().Value() << " read "
              << (sameMap ? "the same map" : "another map") << '\n';

    // Printed only: neither identifier takes part in the exit code.
    std::cout << "published " << Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy.Value() << ' '
              << FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId().Value() << '\n';

    namespace Texts = Oxel::ProcessorExtensionDataTypeIdTexts;
    // Compared by content, since == would compare the addresses of the characters.
    const bool recognised =
        std::strcmp(phantomRecord.TypeId().Value(), Texts::kExtensionData_PhantomObject2) == 0 &&
        std::strcmp(faceDeltaRecord.TypeId().Value(), Texts::kExtensionData_FaceDeltaDataIdToPersistentIdMap) == 0;
    std::cout << "type id texts " << (recognised ? "recognise" : "miss") << " both records\n";

    // Both versions are shown for whoever reads the output to compare; a mismatch does not change
    // the exit code.
    std::cout << "headers " << OXEL_PROCESSOR_EXTENSION_DATA_VERSION_STRING << " ("
              << OXEL_PROCESSOR_EXTENSION_DATA_VERSION << ") package " << OXEL_CONSUMER_PACKAGE_VERSION << '\n';
    return phantomRead.IsPhantom() && sameMap && recognised ? 0 : 1;
}
