// Every reader's one parse: the JSON library's SAX parser, strict, over the
// data text. The JSON library alone decides what is JSON; the readers' own
// handlers decide what each value means to them, and keep no document.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Oxel {
namespace Payload {

// The kinds of value the parser's events announce, as the readers' walks
// tell them apart and tell their observers.
enum class JsonKind : std::uint8_t { kNull, kBoolean, kNumber, kString, kArray, kObject };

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
