// What one PayloadDocument::Parse call came to, in a form tests can compare
// with an expectation: a parsed document's compact text, a refusal for depth,
// or the id of the JSON library's error.
#pragma once

#include "payload/PayloadDocument.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace payload_test {

enum class Outcome { kParsed, kTooDeep, kParseError, kOutOfRange };

inline std::ostream& operator<<(std::ostream& out, Outcome outcome) {
    switch (outcome) {
        case Outcome::kParsed: return out << "parsed";
        case Outcome::kTooDeep: return out << "too deep";
        case Outcome::kParseError: return out << "parse_error";
        case Outcome::kOutOfRange: return out << "out_of_range";
    }
    return out << "?";
}

struct ParseResult {
    Outcome outcome;
    int errorId;          // the library's error id; 0 unless an error was raised
    std::string compact;  // the document's compact text; empty unless parsed
};

// Anything but the two errors a text can cause escapes and fails the test.
inline ParseResult ParseText(const std::string& text) {
    Oxel::Payload::PayloadDocument document;
    try {
        if (!document.Parse(text.c_str())) return {Outcome::kTooDeep, 0, ""};
        return {Outcome::kParsed, 0, document.CompactText()};
    } catch (const nlohmann::json::parse_error& error) {
        return {Outcome::kParseError, error.id, ""};
    } catch (const nlohmann::json::out_of_range& error) {
        return {Outcome::kOutOfRange, error.id, ""};
    }
}

}  // namespace payload_test
