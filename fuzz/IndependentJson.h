// The fuzz checks' own look at a data text, taken without the library's
// payload code: the JSON library's ordinary DOM parser, plus the nesting
// bound every data text is read under. The checks compare what the readers
// did against this.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>

namespace oxel_fuzz {

// Deepest nesting of arrays and objects a data text may have to be read.
constexpr std::size_t kDeepestReadableNesting = 128;

// The document `text` holds, read up to its first NUL, or nothing when it is
// no JSON or nests deeper than kDeepestReadableNesting anywhere, also inside a
// member that a later one of the same name replaces.
std::optional<nlohmann::json> ReadableDocument(const char* text);

}  // namespace oxel_fuzz
