// A caller that catches the writer's JSON error by type, as the host's
// modules do, through oxel/ProcessorExtensionDataJsonErrors.h: compiled
// against the JSON library's headers of the version the installed library
// was built with (with any other version the header stops the compile).
// Prints what each handler received and exits non-zero when a handler
// missed.
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/ProcessorExtensionDataJsonErrors.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSetSet.h>

#include <exception>
#include <iostream>
#include <string>

namespace {

void WriteInvalidIdentifier() {
    Oxel::EditableDataIdToPersistentIdMap map;
    map.Set("a\xFF", Oxel::PersistentIdSetSet());
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(map);
    faceDelta.AsExtensionDataContent();
}

std::string Described(const nlohmann::json::exception& error) {
    return "id " + std::to_string(error.id) +
           (error.id == Oxel::ProcessorExtensionDataJsonErrors::kInvalidUtf8TypeErrorId ? " (invalid UTF-8): " : ": ");
}
std::string Described(const std::exception&) { return ""; }

template <class Caught>
bool Catches(const char* name) {
    try {
        WriteInvalidIdentifier();
        std::cout << name << ": nothing thrown\n";
    } catch (const Caught& error) {
        std::cout << name << " caught " << Described(error) << error.what() << '\n';
        return true;
    } catch (...) {
        std::cout << name << " missed it\n";
    }
    return false;
}

}  // namespace

int main() {
    std::cout << "built with nlohmann json " << NLOHMANN_JSON_VERSION_MAJOR << '.' << NLOHMANN_JSON_VERSION_MINOR << '.'
              << NLOHMANN_JSON_VERSION_PATCH << '\n';
    namespace Errors = Oxel::ProcessorExtensionDataJsonErrors;
    const bool asTypeError = Catches<Errors::TypeError>("nlohmann::json::type_error");
    const bool asException = Catches<Errors::Exception>("nlohmann::json::exception");
    const bool asStdException = Catches<std::exception>("std::exception");
    return asTypeError && asException && asStdException ? 0 : 1;
}
