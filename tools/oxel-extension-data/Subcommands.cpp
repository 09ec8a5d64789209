#include "Subcommands.h"

#include "PrintedForm.h"
#include "StreamedMap.h"
#include "WrittenEntry.h"

#include "notes/ReadWithNotes.h"
#include "payload/CompactForm.h"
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
#include <set>
#include <vector>

namespace oxel_tool {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

// The readers never look at the type identifier, so none is set.
Oxel::ExtensionDataContent RecordHolding(const std::string& dataText) {
    Oxel::ExtensionDataContent record;
    // c_str() hands over the text up to its first NUL byte; ReadOrCheck warns about the rest
    // before it calls the readers.
    record.SetData(Oxel::UTF8String(dataText.c_str()));
    return record;
}

// The line feed is not part of the data text; CutToDataText takes it off again when such output is
// read back.
std::string DataTextLine(const Oxel::ExtensionDataContent& record) { return std::string(record.Data().Value()) + '\n'; }

std::string TypeIdLine(const char* typeId, const char* how, const char* name) {
    return std::string(typeId) + ' ' + how + ' ' + name + '\n';
}

// The line of the identifier whose error the writer reports: the first, in
// the map's order, that the writer itself refuses when it is alone.
std::size_t LineOfUnwritableIdentifier(const Oxel::EditableDataIdToPersistentIdMap& map,
                                       const std::vector<std::size_t>& lines) {
    // Index i has to mean the same entry in both, so lines must come from the ParseFaceDelta call
    // that made the map.
    for (std::size_t i = 0; i < map.Size() && i < lines.size(); ++i) {
        Oxel::EditableDataIdToPersistentIdMap alone;
        // The entry gets no sets, so that a failure can come only from its identifier.
        alone.Set(map.KeyAt(i), Oxel::PersistentIdSetSet());
        try {
            // The text itself is thrown away; only whether the writer throws matters.
            static_cast<void>(FaceDeltaDataIdToPersistentIdMapExtensionData(alone).AsExtensionDataContent());
        } catch (const nlohmann::json::exception&) {
            return lines[i];
        }
    }
    // No identifier failed alone. 0 cannot be mistaken for a real line, since ParseFaceDelta
    // counts from 1.
    return 0;
}

}  // namespace

// The host map keeps a key that is given again at its first place, with the
// sets it was given last. The reader stores entries as it goes, before the
// notes can have named every such key, so the text is read twice: first for
// those keys and their last sets alone, then printed, each of them at its
// first place.
Oxel::Notes::ParseFailure ReadFaceDelta(const std::string& dataText, bool json, std::ostream& out) {
    namespace Payload = Oxel::Payload;
    const char* const begin = dataText.c_str();
    const char* const end = begin + std::char_traits<char>::length(begin);
    std::size_t entries = 0;
    const auto print = [&](const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
        if (!json) return PrintEntry(out, key, sets);
        out << (entries++ == 0 ? Payload::kMapOpen : Payload::kSeparator);
        PutWrittenEntry(key, sets, [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
    };
    std::set<std::string> givenAgain;
    Oxel::EditableDataIdToPersistentIdMap lastSets;
    // An entry whose key is given again is stored after the note that names it.
    StreamedMap firstReading([&](const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
        if (givenAgain.count(key.Value()) != 0) lastSets.Set(key, sets);
    });
    const Oxel::Notes::FaceDeltaNotedRead read = Oxel::Notes::ReadFaceDeltaWithNotes(
        begin, end, firstReading, [&givenAgain](const Oxel::Notes::FaceDeltaNote& note) {
            if (note.kind == Oxel::Notes::FaceDeltaFinding::kKeyGivenAgain) givenAgain.insert(note.text);
        });
    if (!read.parseFailure.Failed()) {
        std::set<std::string> printed;
        StreamedMap secondReading([&](const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
            if (givenAgain.count(key.Value()) == 0) {
                print(key, sets);
            } else if (printed.insert(key.Value()).second) {
                print(key, lastSets.Get(key));
            }
        });
        Oxel::Notes::ReadFaceDeltaWithNotes(begin, end, secondReading,
                                            [](const Oxel::Notes::FaceDeltaNote& /*note*/) {});
    }
    if (json) out << (entries == 0 ? Payload::kEmptyMapText : std::string_view(&Payload::kMapClose, 1)) << '\n';
    return read.parseFailure;
}

Oxel::Notes::ParseFailure ReadPhantom(const std::string& dataText, bool json, std::ostream& out) {
    const char* const begin = dataText.c_str();
    Oxel::Notes::ParseFailure noJson =
        Oxel::Notes::ReadPhantomWithNotes(begin, begin + std::char_traits<char>::length(begin),
                                          [](const Oxel::Notes::PhantomNote& /*note*/) {})
            .parseFailure;
    const bool phantom = PhantomObjectExtensionData2(RecordHolding(dataText)).IsPhantom();
    out << (json ? WritePhantom(phantom) : phantom ? "true\n" : "false\n");
    return noJson;
}

std::string WritePhantom(bool bPhantom) {
    return DataTextLine(PhantomObjectExtensionData2(bPhantom).AsExtensionDataContent());
}

std::string WriteFaceDelta(const std::string& printedForm) {
    std::vector<std::size_t> lines;
    FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(ParseFaceDelta(printedForm, &lines));
    try {
        return DataTextLine(faceDelta.AsExtensionDataContent());
    } catch (const nlohmann::json::exception& error) {
        throw PrintedFormError(LineOfUnwritableIdentifier(faceDelta.FaceDataIdToPersistentIdMap(), lines),
                               std::string("the library's writer refused the map: ") + error.what());
    }
}

std::string TypeIds() {
    namespace Texts = Oxel::ProcessorExtensionDataTypeIdTexts;
    // Each line is the identifier, then stamped or published, then the name in code, separated by
    // spaces.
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
