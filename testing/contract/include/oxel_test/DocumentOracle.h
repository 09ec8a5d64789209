// The document-based reader and writer the library once had, kept here as
// test oracles only: the streaming reader and the direct writer must do
// exactly what these do. Each builds a whole nlohmann json document: the
// reader parses the text and walks the document by the reader's rules, the
// writer builds the document from the map and dumps it. Both use the host's
// own operations in the same order the library's reader and writer do,
// including the assertion switch, so that counts and injected faults can be
// compared as well.
#pragma once

#include <oxel_api/AssertOption.h>
#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace oxel_test {

// A JSON number as a persistent identifier: the low 32 bits of an integer,
// a floating-point value truncated, INT_MIN beyond int's range.
inline int OracleId(const nlohmann::json& number) {
    using json = nlohmann::json;
    std::uint64_t bits = 0;
    if (number.is_number_unsigned()) {
        bits = number.get<json::number_unsigned_t>();
    } else if (number.is_number_integer()) {
        bits = static_cast<std::uint64_t>(number.get<json::number_integer_t>());
    } else {
        const double value = number.get<double>();
        if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    const auto low = static_cast<std::uint32_t>(bits);
    if (low < 0x80000000u) return static_cast<int>(low);
    return static_cast<int>(low - 0x80000000u) + std::numeric_limits<int>::min();
}

// Reads `text` (up to its first NUL) into `map` as the document reader did.
inline void OracleReadFaceDelta(const char* text, Oxel::EditableDataIdToPersistentIdMap& map) {
    using json = nlohmann::json;
    const auto report = [] { static_cast<void>(Oxel::AssertOption::IsAssertEnabled()); };
    json root;
    try {
        root = json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/false);
    } catch (const json::exception&) {
        report();
        return;
    }
    Oxel::UTF8String key;
    Oxel::PersistentIdSet set;
    Oxel::PersistentIdSetSet setList;
    for (const json& element : root) {
        if (element.is_array()) {
            report();
            continue;
        }
        if (!element.is_object()) {
            report();
            return;
        }
        if (element.empty()) {
            report();
            continue;
        }
        key = element.begin().key().c_str();
        for (const json& sets : element) {
            for (const json& ids : sets) {
                for (const json& id : ids) {
                    if (id.is_number()) {
                        set.Add(OracleId(id));
                    } else {
                        report();
                    }
                }
                setList.Add(set);
                set.Clear();
            }
        }
        map.Set(key, setList);
        setList.Clear();
    }
}

// The flag the document reader read from `text`, or nothing where it found
// none (and consulted the assertion switch once).
inline std::optional<bool> OracleReadPhantom(const char* text) {
    using json = nlohmann::json;
    try {
        json root = json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/false);
        return root["m_bPhantom"].get<bool>();
    } catch (const json::exception&) {
        static_cast<void>(Oxel::AssertOption::IsAssertEnabled());
        return std::nullopt;
    }
}

// The data text the document writer made of `map`; throws what it threw.
inline std::string OracleWriteFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map) {
    using json = nlohmann::json;
    json root;
    Oxel::UTF8String key;
    for (std::size_t i = 0; i < map.Size(); ++i) {
        key = map.KeyAt(i);
        const Oxel::PersistentIdSetSet sets = map.Get(key);
        json setList = json::array();
        for (std::size_t j = 0; j < sets.Size(); ++j) {
            const Oxel::PersistentIdSet& set = sets.At(j);
            json ids = json::array();
            if (!set.IsEmpty()) {
                for (std::size_t k = 0; k < set.Size(); ++k) ids.push_back(set.At(k));
            }
            setList.push_back(ids);
        }
        json entry;
        entry[key.Value()] = setList;
        root.push_back(entry);
    }
    return root.dump(-1, ' ', false, json::error_handler_t::strict);
}

}  // namespace oxel_test
