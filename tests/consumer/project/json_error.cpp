// A caller that catches the writer's JSON error by type, as the host's
// modules do: compiled against the JSON library's headers of the version
// the installed library was built with. Prints what each handler received
// and exits non-zero when a handler missed.
#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSetSet.h>

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

void WriteInvalidIdentifier() {
    Oxel::EditableDataIdToPersistentIdMap map;
    map.Set("a\xFF", Oxel::PersistentIdSetSet());
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(map);
    faceDelta.AsExtensionDataContent();
}

template <class Caught>
bool Catches(const char* name) {
    try {
        WriteInvalidIdentifier();
        std::cout << name << ": nothing thrown\n";
    } catch (const Caught& error) {
        std::cout << name << " caught id " << error.id << ": " << error.what() << '\n';
        return true;
    } catch (...) {
        std::cout << name << " missed it\n";
    }
    return false;
}

}  // namespace

int main() {
    std::cout << "built with nlohmann json " << NLOHMANN_JSON_VERSION_MAJOR << '.' << NLOHMANN_JSON_VERSION_MINOR
              << '.' << NLOHMANN_JSON_VERSION_PATCH << '\n';
    const bool asTypeError = Catches<nlohmann::json::type_error>("nlohmann::json::type_error");
    const bool asException = Catches<nlohmann::json::exception>("nlohmann::json::exception");
    return asTypeError && asException ? 0 : 1;
}
