#include "FaceDeltaRoundTrip.h"
#include "FuzzChecks.h"

#include <oxel_test/DocumentOracle.h>
#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/UTF8String.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>

namespace oxel_fuzz {
namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

constexpr char kEntryEnd = '\x00';
constexpr char kSetEnd = '\x01';

// Decodes a map: entries end at NUL bytes; in each, the identifier runs to
// the first 0x01 byte, and the rest holds sets ended by 0x01 bytes, each a
// run of little-endian four-byte identifiers (a short last one padded with
// zeros). Identifiers are arbitrary bytes, so most are not UTF-8.
Oxel::EditableDataIdToPersistentIdMap DecodeMap(const std::string& input) {
    Oxel::EditableDataIdToPersistentIdMap map;
    std::size_t begin = 0;
    while (begin < input.size()) {
        std::size_t end = input.find(kEntryEnd, begin);
        if (end == std::string::npos) end = input.size();
        const std::string entry = input.substr(begin, end - begin);
        begin = end + 1;

        const std::size_t keyEnd = std::min(entry.find(kSetEnd), entry.size());
        oxel_test::SetList sets;
        std::size_t at = keyEnd;
        while (at < entry.size()) {
            ++at;  // past the byte that ended the key or the previous set
            oxel_test::Set ids;
            while (at < entry.size() && entry[at] != kSetEnd) {
                std::uint8_t bytes[4] = {0, 0, 0, 0};
                for (std::size_t k = 0; k < 4 && at < entry.size(); ++k) {
                    bytes[k] = static_cast<std::uint8_t>(entry[at++]);
                }
                const std::uint32_t bits =
                    bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
                int id = 0;
                std::memcpy(&id, &bits, sizeof id);
                ids.push_back(id);
            }
            sets.push_back(std::move(ids));
        }
        oxel_test::SetEntry(map, entry.substr(0, keyEnd), sets);
    }
    return map;
}

// The written text, or the message of the JSON library's error.
template <class Write>
std::string TextOrError(Write&& write) {
    try {
        return "text " + write();
    } catch (const nlohmann::json::exception& error) {
        return std::string("error ") + error.what();
    }
}

std::string Check(const std::string& input) {
    const Oxel::EditableDataIdToPersistentIdMap map = DecodeMap(input);
    const oxel_test::Entries entries = oxel_test::FromHost(map);
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(map);
    if (oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap()) != entries) return "the object holds another map";
    const std::string ours = TextOrError([&] { return std::string(delta.AsExtensionDataContent().Data().Value()); });
    const std::string oracle = TextOrError([&] { return oxel_test::OracleWriteFaceDelta(map); });
    if (ours != oracle) return "the writer gave the " + ours + ", the document writer the " + oracle;
    return CheckWriteReadFixedPoint(delta, entries);
}

}  // namespace

std::string CheckFaceDeltaWriter(const std::uint8_t* data, std::size_t size) {
    try {
        return Check(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& error) {
        return std::string("an exception left the face delta constructor or writer: ") + error.what();
    } catch (...) {
        return "an exception of unknown type left the face delta constructor or writer";
    }
}

}  // namespace oxel_fuzz
