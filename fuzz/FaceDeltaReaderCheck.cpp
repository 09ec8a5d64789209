#include "FaceDeltaRoundTrip.h"
#include "FuzzChecks.h"
#include "IndependentJson.h"

#include <HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <exception>
#include <limits>
#include <optional>
#include <set>

namespace oxel_fuzz {
namespace {

using json = nlohmann::json;
using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

std::optional<int> SpelledId(const json& value) {
    if (value.is_number_unsigned()) {
        const auto id = value.get<json::number_unsigned_t>();
        if (id > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(id);
    }
    if (value.is_number_integer()) {
        const auto id = value.get<json::number_integer_t>();
        if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(id);
    }
    return std::nullopt;
}

// The entries a document spells when it has exactly the writer's form: null,
// or an array of one-member objects with distinct names free of NUL, each
// holding an array of arrays of integers in the range of int. Nothing for
// any other document, where the reader's leniency decides.
std::optional<oxel_test::Entries> SpelledEntries(const json& document) {
    oxel_test::Entries entries;
    if (document.is_null()) return entries;
    if (!document.is_array()) return std::nullopt;
    std::set<std::string> names;
    for (const json& element : document) {
        if (!element.is_object() || element.size() != 1) return std::nullopt;
        const std::string& name = element.begin().key();
        if (name.find('\0') != std::string::npos || !names.insert(name).second) return std::nullopt;
        const json& setList = element.begin().value();
        if (!setList.is_array()) return std::nullopt;
        oxel_test::SetList sets;
        for (const json& set : setList) {
            if (!set.is_array()) return std::nullopt;
            oxel_test::Set ids;
            for (const json& value : set) {
                const std::optional<int> id = SpelledId(value);
                if (!id) return std::nullopt;
                ids.push_back(*id);
            }
            sets.push_back(std::move(ids));
        }
        entries.emplace_back(name, std::move(sets));
    }
    return entries;
}

std::string Check(const std::string& input) {
    Oxel::ExtensionDataContent record;
    record.SetData(Oxel::UTF8String(input.c_str()));
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(record);
    const oxel_test::Entries entries = oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap());

    const std::optional<json> document = ReadableDocument(input.c_str());
    if (!document && !entries.empty()) return "a text that cannot be read gave entries";
    if (document) {
        const std::optional<oxel_test::Entries> spelled = SpelledEntries(*document);
        if (spelled && *spelled != entries) return "a text in the writer's form gave another map than it spells";
    }
    return CheckWriteReadFixedPoint(delta, entries);
}

}  // namespace

std::string CheckFaceDeltaReader(const std::uint8_t* data, std::size_t size) {
    try {
        return Check(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& error) {
        return std::string("an exception left the face delta reader or writer: ") + error.what();
    } catch (...) {
        return "an exception of unknown type left the face delta reader or writer";
    }
}

}  // namespace oxel_fuzz
