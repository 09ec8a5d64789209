// The fuzz checks' own look at a data text, taken without the library's
// payload code: the JSON library's ordinary DOM parser. The checks compare
// what the readers did against this.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace oxel_fuzz {

// The document `text` holds, read up to its first NUL, or nothing when it is
// no JSON.
std::optional<nlohmann::json> ReadableDocument(const char* text);

}  // namespace oxel_fuzz
