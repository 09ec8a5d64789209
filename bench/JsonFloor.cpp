/*
 * Builds and parses the record texts with nlohmann json alone, as a baseline for timings. Each
 * writer fills a document and dumps it; each reader parses the whole text, then copies values out.
 * The foreign pair relies on two object types: ordered_json keeps insertion order, while json
 * sorts members by name.
 */
#include "JsonFloor.h"

#include "payload/StrictSax.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace oxel_bench {

using json = nlohmann::json;

std::string WriteFaceDeltaWithJsonAlone(const Entries& entries) {
    // Starts as null and becomes an array at the first push_back, so no entries give the text
    // null, which the reader accepts.
    json root;
    for (const auto& entry : entries) {
        json entryObject;
        entryObject[entry.first] = entry.second;
        root.push_back(std::move(entryObject));
    }
    return root.dump();
}

Entries ReadFaceDeltaWithJsonAlone(const std::string& text) {
    const json root = json::parse(text);
    Entries entries;
    if (root.is_null()) return entries;
    entries.reserve(root.size());
    for (const json& element : root) {
        const auto member = element.begin();
        entries.emplace_back(member.key(), member.value().get<SetList>());
    }
    return entries;
}

std::string ForeignFaceDeltaText(const Entries& entries) {
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const auto& entry : entries) {
        nlohmann::ordered_json setList = nlohmann::ordered_json::object();
        // Counts down without wrapping below zero: three sets are inserted as "2", "1", "0".
        for (std::size_t j = entry.second.size(); j-- > 0;) setList[std::to_string(j)] = entry.second[j];
        nlohmann::ordered_json element = nlohmann::ordered_json::object();
        element[entry.first] = std::move(setList);
        root.push_back(std::move(element));
    }
    return root.dump(2);
}

Entries ReadForeignFaceDeltaWithJsonAlone(const std::string& text) {
    const json root = json::parse(text);
    Entries entries;
    entries.reserve(root.size());
    for (const json& element : root) {
        const auto member = element.begin();
        SetList sets;
        // Name order is index order only up to ten sets, as "10" sorts before "2".
        for (const json& set : member.value()) sets.push_back(set.get<IdSet>());
        entries.emplace_back(member.key(), std::move(sets));
    }
    return entries;
}

// The temporary document dies within this statement, so callers time its destruction too.
std::size_t ParseWithJsonAlone(const std::string& text) { return json::parse(text).size(); }

bool SaxParseWithEmptyHandler(const std::string& text) {
    Oxel::Payload::IgnoringSaxHandler handler;
    return json::sax_parse(text.data(), text.data() + text.size(), &handler);
}

std::string WritePhantomWithJsonAlone(bool bPhantom) {
    json root;
    root["m_bPhantom"] = bPhantom;
    return root.dump();
}

// Throws if the member is absent or not a boolean.
bool ReadPhantomWithJsonAlone(const std::string& text) { return json::parse(text).at("m_bPhantom").get<bool>(); }

}  // namespace oxel_bench
