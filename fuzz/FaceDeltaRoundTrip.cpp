/*
 * Writes an object's map, reads the record back and writes it once more, comparing maps and texts
 * at each step. Whether the first write must succeed or throw is worked out beforehand from the
 * identifiers alone, so both outcomes are checked against a prediction.
 */
#include "FaceDeltaRoundTrip.h"

#include "Utf8Fault.h"

#include <oxel_test/TypeIdTexts.h>

#include <nlohmann/json.hpp>

#include <optional>

namespace oxel_fuzz {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

using oxel_test::kFaceDeltaTypeId;

// Entries are dumped in index order, so the first faulty identifier is the
// one the writer must report.
std::optional<std::string> ExpectedFault(const oxel_test::Entries& entries) {
    // Returns at the first faulty identifier; later ones do not affect the expected message.
    for (const auto& entry : entries) {
        if (auto message = Utf8FaultMessage(entry.first)) return message;
    }
    return std::nullopt;
}

}  // namespace

std::string CheckWriteReadFixedPoint(FaceDeltaDataIdToPersistentIdMapExtensionData& delta,
                                     const oxel_test::Entries& entries) {
    const std::optional<std::string> fault = ExpectedFault(entries);
    Oxel::ExtensionDataContent first;
    // Only type_error is handled here; another exception passes to the caller.
    try {
        first = delta.AsExtensionDataContent();
    } catch (const nlohmann::json::type_error& error) {
        if (!fault) return std::string("the writer threw for valid identifiers: ") + error.what();
        if (error.id != 316 || error.what() != *fault) {
            return "the writer threw \"" + std::string(error.what()) + "\" instead of \"" + *fault + "\"";
        }
        // A failed write leaves no record to read back, so the unchanged map is the last thing to
        // check.
        if (oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap()) != entries) {
            return "a failed write changed the object's map";
        }
        return {};
    }
    if (fault) return "the writer accepted an identifier that is not UTF-8; expected \"" + *fault + "\"";
    if (oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap()) != entries) return "writing changed the object's map";
    // Converted to std::string so that the characters are compared, not pointers.
    if (std::string(first.TypeId().Value()) != kFaceDeltaTypeId) {
        return std::string("the record carries the type identifier ") + first.TypeId().Value();
    }

    FaceDeltaDataIdToPersistentIdMapExtensionData again(first);
    if (oxel_test::FromHost(again.FaceDataIdToPersistentIdMap()) != entries) {
        return std::string("the written text ") + first.Data().Value() + " reads back as another map";
    }
    const Oxel::ExtensionDataContent second = again.AsExtensionDataContent();
    // Equal maps do not imply equal texts, so the second text is compared on its own.
    if (std::string(second.Data().Value()) != first.Data().Value()) {
        return std::string("the written text ") + first.Data().Value() + " is written again as " +
               second.Data().Value();
    }
    return {};
}

}  // namespace oxel_fuzz
