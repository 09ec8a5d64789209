// What each subcommand prints, made with the library's own readers and
// writers, so that the tool shows exactly what a host processor would get.
#pragma once

#include "notes/ReadWithNotes.h"

#include <ostream>
#include <string>

namespace oxel_tool {

// Print what the reader makes of `dataText` (up to its first NUL byte, as a
// host string holds it): true or false, or the map in the printed form, entry
// by entry as the reader stores it, so that no map is held whole; with `json`
// the writer's data text. Return why the text is no JSON, where it is not.
Oxel::Notes::ParseFailure ReadPhantom(const std::string& dataText, bool json, std::ostream& out);
Oxel::Notes::ParseFailure ReadFaceDelta(const std::string& dataText, bool json, std::ostream& out);

// Each with a line feed at the end.
std::string WritePhantom(bool bPhantom);

// Throws PrintedFormError for a bad printed form, and with the writer's own
// message and the identifier's line for an identifier it refuses.
std::string WriteFaceDelta(const std::string& printedForm);

std::string TypeIds();
std::string Versions();

}  // namespace oxel_tool
