// The host team's program that catches the writer's JSON error by type,
// through oxel/ProcessorExtensionDataJsonErrors.h and the JSON library the
// included tree hands over. Prints what it caught; exits non-zero when the
// handler missed.
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/ProcessorExtensionDataJsonErrors.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <iostream>

int main() {
    Oxel::EditableDataIdToPersistentIdMap map;
    map.Set(Oxel::UTF8String("a\xFF"), Oxel::PersistentIdSetSet());
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(map);
    try {
        faceDelta.AsExtensionDataContent();
    } catch (const Oxel::ProcessorExtensionDataJsonErrors::TypeError& error) {
        std::cout << "type_error " << error.id << " caught with nlohmann json " << NLOHMANN_JSON_VERSION_MAJOR << '.'
                  << NLOHMANN_JSON_VERSION_MINOR << '.' << NLOHMANN_JSON_VERSION_PATCH << '\n';
        return error.id == Oxel::ProcessorExtensionDataJsonErrors::kInvalidUtf8TypeErrorId ? 0 : 1;
    } catch (...) {
        std::cout << "missed\n";
    }
    return 1;
}
