// read face-delta: the map that the library's reader makes of a data text,
// printed entry by entry as the reader stores it, so that no map of any
// size is held whole.
#pragma once

#include "notes/ReadWithNotes.h"

#include <ostream>
#include <string>

namespace oxel_tool {

// Prints the map read from `dataText` (up to its first NUL byte, as a host
// string holds it) to `out`: in the printed form of PrintedForm.h, or with
// `json` as the writer's data text and a line feed. Returns why the text is
// no JSON, for a text that is not (the map then has no entries).
Oxel::Notes::ParseFailure ReadFaceDelta(const std::string& dataText, bool json, std::ostream& out);

}  // namespace oxel_tool
