// Why a text that the reader reads without a departure still is not the
// writer's own text: what its form does otherwise.
#pragma once

#include <string>
#include <string_view>

namespace oxel_tool {

// The ways `text` (a JSON text whose values the reader takes exactly as the
// writer writes them) spells what `written` spells otherwise, joined by
// ", ": a UTF-8 byte order mark, whitespace, [] for an empty map, escapes,
// the spelling of numbers; something else once none of these explains the
// rest.
std::string FormDepartures(std::string_view text, std::string_view written);

}  // namespace oxel_tool
