// An account of UTF-8 validity written from the Unicode standard's table of
// well-formed byte sequences, independent of the JSON library's decoder.
#pragma once

#include <optional>
#include <string>

namespace oxel_fuzz {

// The exact message of the type error 316 that the compact, strict dump of a
// string holding `text` must raise, or nothing when `text` is valid UTF-8.
std::optional<std::string> Utf8FaultMessage(const std::string& text);

}  // namespace oxel_fuzz
