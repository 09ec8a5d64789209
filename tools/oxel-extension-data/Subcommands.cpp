#include "Subcommands.h"

#include "PrintedForm.h"

#include <oxel/FaceSegmentBoundaryExtensionDataTypeIdDefinition.h>
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>
#include <oxel/ProcessorExtensionDataTypeIds.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <exception>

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

std::string DataTextLine(const Oxel::ExtensionDataContent& record) {
    return std::string(record.Data().Value()) + '\n';
}

std::string TypeIdLine(const Oxel::UTF8String& typeId, const char* how, const char* name) {
    return std::string(typeId.Value()) + ' ' + how + ' ' + name + '\n';
}

}  // namespace

std::string ReadPhantom(const std::string& dataText) {
    const PhantomObjectExtensionData2 phantom(RecordHolding(dataText));
    return phantom.IsPhantom() ? "true\n" : "false\n";
}

std::string ReadFaceDelta(const std::string& dataText) {
    const FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(RecordHolding(dataText));
    return FormatFaceDelta(faceDelta.FaceDataIdToPersistentIdMap());
}

std::string WritePhantom(bool bPhantom) {
    PhantomObjectExtensionData2 phantom(bPhantom);
    return DataTextLine(phantom.AsExtensionDataContent());
}

std::string WriteFaceDelta(const std::string& printedForm) {
    FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(ParseFaceDelta(printedForm));
    Oxel::ExtensionDataContent record;
    try {
        record = faceDelta.AsExtensionDataContent();
    } catch (const std::exception& error) {
        throw WriteError(std::string("the library's writer refused the map: ") + error.what());
    }
    return DataTextLine(record);
}

std::string TypeIds() {
    PhantomObjectExtensionData2 phantom(false);
    FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta{Oxel::EditableDataIdToPersistentIdMap()};
    return TypeIdLine(phantom.AsExtensionDataContent().TypeId(), "stamped", "kExtensionData_PhantomObject2") +
           TypeIdLine(faceDelta.AsExtensionDataContent().TypeId(), "stamped",
                      "kExtensionData_FaceDeltaDataIdToPersistentIdMap") +
           TypeIdLine(Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy, "published",
                      "Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy") +
           TypeIdLine(FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId(), "published",
                      "FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId()");
}

}  // namespace oxel_tool
