#include "Subcommands.h"

#include "PrintedForm.h"

#include "notes/ReadWithNotes.h"
#include "version/LibraryVersionText.h"

#include <oxel/FaceSegmentBoundaryExtensionDataTypeIdDefinition.h>
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>
#include <oxel/ProcessorExtensionDataTypeIdTexts.h>
#include <oxel/ProcessorExtensionDataTypeIds.h>
#include <oxel/ProcessorExtensionDataVersion.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <vector>

namespace oxel_tool {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

// The readers never look at the type identifier, so none is set.
Oxel::ExtensionDataContent RecordHolding(const std::string& dataText) {
    Oxel::ExtensionDataContent record;
    record.SetData(Oxel::UTF8String(dataText.c_str()));
    return record;
}

std::string DataTextLine(const Oxel::ExtensionDataContent& record) { return std::string(record.Data().Value()) + '\n'; }

std::string TypeIdLine(const char* typeId, const char* how, const char* name) {
    return std::string(typeId) + ' ' + how + ' ' + name + '\n';
}

// The line of the first identifier that the writer cannot write: the one
// whose error it reports, since it writes the entries in the map's order.
// Each identifier is tried alone, by the writer itself.
std::size_t LineOfUnwritableIdentifier(const Oxel::EditableDataIdToPersistentIdMap& map,
                                       const std::vector<std::size_t>& lines) {
    for (std::size_t i = 0; i < map.Size() && i < lines.size(); ++i) {
        Oxel::EditableDataIdToPersistentIdMap alone;
        alone.Set(map.KeyAt(i), Oxel::PersistentIdSetSet());
        try {
            static_cast<void>(FaceDeltaDataIdToPersistentIdMapExtensionData(alone).AsExtensionDataContent());
        } catch (const nlohmann::json::exception&) {
            return lines[i];
        }
    }
    return 0;
}

}  // namespace

std::string ReadPhantom(const std::string& dataText, bool json, Oxel::Notes::ParseFailure& noJson) {
    const char* const begin = dataText.c_str();
    noJson = Oxel::Notes::ReadPhantomWithNotes(begin, begin + std::char_traits<char>::length(begin),
                                               [](const Oxel::Notes::PhantomNote& /*note*/) {})
                 .parseFailure;
    const PhantomObjectExtensionData2 read(RecordHolding(dataText));
    if (json) {
        PhantomObjectExtensionData2 written(read.IsPhantom());
        return DataTextLine(written.AsExtensionDataContent());
    }
    return read.IsPhantom() ? "true\n" : "false\n";
}

std::string WritePhantom(bool bPhantom) {
    PhantomObjectExtensionData2 phantom(bPhantom);
    return DataTextLine(phantom.AsExtensionDataContent());
}

std::string WriteFaceDelta(const std::string& printedForm) {
    std::vector<std::size_t> lines;
    FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(ParseFaceDelta(printedForm, &lines));
    Oxel::ExtensionDataContent record;
    try {
        record = faceDelta.AsExtensionDataContent();
    } catch (const nlohmann::json::exception& error) {
        throw PrintedFormError(LineOfUnwritableIdentifier(faceDelta.FaceDataIdToPersistentIdMap(), lines),
                               std::string("the library's writer refused the map: ") + error.what());
    }
    return DataTextLine(record);
}

std::string TypeIds() {
    namespace Texts = Oxel::ProcessorExtensionDataTypeIdTexts;
    return TypeIdLine(Texts::kExtensionData_PhantomObject2, "stamped", "kExtensionData_PhantomObject2") +
           TypeIdLine(Texts::kExtensionData_FaceDeltaDataIdToPersistentIdMap, "stamped",
                      "kExtensionData_FaceDeltaDataIdToPersistentIdMap") +
           TypeIdLine(Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy.Value(), "published",
                      "Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy") +
           TypeIdLine(FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId().Value(),
                      "published",
                      "FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId()");
}

std::string Versions() {
    const std::string json = std::to_string(NLOHMANN_JSON_VERSION_MAJOR) + '.' +
                             std::to_string(NLOHMANN_JSON_VERSION_MINOR) + '.' +
                             std::to_string(NLOHMANN_JSON_VERSION_PATCH);
    // The tool holds the library's code itself and never loads the shared
    // library, so an installed one may well be another version.
    return std::string("oxel-extension-data ") + OXEL_PROCESSOR_EXTENSION_DATA_VERSION_STRING +
           "\nlibrary: " + Oxel::Version::LibraryVersionText() +
           " (built into this program; an installed library may be another version)\nnlohmann json " + json + '\n';
}

}  // namespace oxel_tool
