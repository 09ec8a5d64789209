#include "JsonFloor.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace oxel_bench {

using json = nlohmann::json;

std::string WriteFaceDeltaWithJsonAlone(const Entries& entries) {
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

std::string WritePhantomWithJsonAlone(bool bPhantom) {
    json root;
    root["m_bPhantom"] = bPhantom;
    return root.dump();
}

bool ReadPhantomWithJsonAlone(const std::string& text) { return json::parse(text).at("m_bPhantom").get<bool>(); }

}  // namespace oxel_bench
