// Every reader's one parse: the JSON library's SAX parser, strict, over the
// data text. The JSON library alone decides what is JSON; the readers' own
// handlers decide what each value means to them, and keep no document.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Oxel {
namespace Payload {

// The kinds of value the parser's events announce, as the readers' walks
// tell them apart and tell their observers.
enum class JsonKind : std::uint8_t { kNull, kBoolean, kNumber, kString, kArray, kObject };

// A handler that takes every event and does nothing with it: what
// tokenising a text costs, or a base for a handler that watches the few
// events it cares for (a derived class's function of the same name hides
// the one here).
struct IgnoringSaxHandler {
    using json = nlohmann::json;

    // NOLINTBEGIN(readability-convert-member-functions-to-static)
    bool null() { return true; }
    bool boolean(bool /*value*/) { return true; }
    bool number_integer(json::number_integer_t /*value*/) { return true; }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return true; }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) { return true; }
    bool string(json::string_t& /*value*/) { return true; }
    bool binary(json::binary_t& /*value*/) { return true; }
    bool start_object(std::size_t /*elements*/) { return true; }
    bool key(json::string_t& /*name*/) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t /*elements*/) { return true; }
    bool end_array() { return true; }
    // NOLINTEND(readability-convert-member-functions-to-static)
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& /*error*/) {
        return false;
    }
};

// Parses [begin, end) as exactly one JSON value with nothing but whitespace
// around it, a UTF-8 byte-order mark at the very start skipped, and no
// comments, handing every value to `handler` (the JSON library's SAX
// interface). Returns whether the whole text parsed; for a text that does
// not, the handler's parse_error has been called with the library's error.
// The parser keeps one bit per level of nesting, so no text can exhaust the
// stack. Throws std::bad_alloc, and what the handler throws.
template <class Handler>
bool ParseStrictly(const char* begin, const char* end, Handler& handler) {
    return nlohmann::json::sax_parse(begin, end, &handler, nlohmann::json::input_format_t::json, /*strict=*/true,
                                     /*ignore_comments=*/false);
}

}  // namespace Payload
}  // namespace Oxel
