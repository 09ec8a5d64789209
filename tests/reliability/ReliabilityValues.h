// Values the reliability tests run the library on: small ones, larger ones
// whose strings and arrays all need the heap, and foreign texts.
#pragma once

#include <oxel_test/HostValues.h>

#include <string>

namespace oxel_reliability {

// Two entries, one without sets, the other with an empty set.
inline oxel_test::Entries SmallEntries() { return {{"f1", {{5, -7}, {}}}, {"f2", {}}}; }

// Forty entries with long identifiers, one of them non-ASCII, each with
// three sets of ten identifiers.
inline oxel_test::Entries LargerEntries() {
    oxel_test::Entries entries;
    for (int i = 0; i < 40; ++i) {
        std::string key = "face-data-identifier-long-enough-for-the-heap-" + std::to_string(i);
        if (i == 7) key += "-\xC3\xA9\xE2\x82\xAC";
        oxel_test::SetList sets;
        for (int j = 0; j < 3; ++j) {
            oxel_test::Set ids;
            for (int k = 0; k < 10; ++k) ids.push_back(i * 1000 - j * 100 + k);
            sets.push_back(ids);
        }
        entries.emplace_back(key, sets);
    }
    return entries;
}

// The writer's text for `entries`, spelled out independently of the writer.
inline std::string WrittenText(const oxel_test::Entries& entries) {
    if (entries.empty()) return "null";
    std::string text = "[";
    for (const auto& entry : entries) {
        if (text.size() > 1) text += ",";
        text += "{\"" + entry.first + "\":[";
        bool firstSet = true;
        for (const auto& set : entry.second) {
            if (!firstSet) text += ",";
            firstSet = false;
            text += "[";
            for (std::size_t k = 0; k < set.size(); ++k) text += (k ? "," : "") + std::to_string(set[k]);
            text += "]";
        }
        text += "]}";
    }
    return text + "]";
}

}  // namespace oxel_reliability
