// What each subcommand prints, made with the library's own readers and
// writers, so that the tool shows exactly what a host processor would get.
#pragma once

#include "notes/ParseFailure.h"

#include <ostream>
#include <string>

namespace oxel_tool {

// What the phantom reader makes of `dataText` (up to its first NUL byte, as
// a host string holds it): "true\n" or "false\n", or with `json` the
// writer's data text and a line feed. `noJson` is told why a text is no JSON.
std::string ReadPhantom(const std::string& dataText, bool json, Oxel::Notes::ParseFailure& noJson);

// Prints the map read from `dataText`, entry by entry as the reader stores
// it, so that no map of any size is held whole: in the printed form, or with
// `json` as the writer's data text and a line feed. Returns why the text is
// no JSON (the map then has no entries).
Oxel::Notes::ParseFailure ReadFaceDelta(const std::string& dataText, bool json, std::ostream& out);

// Each with a line feed at the end.
std::string WritePhantom(bool bPhantom);

// Throws PrintedFormError for a bad printed form, and with the writer's own
// message and the identifier's line for an identifier it refuses.
std::string WriteFaceDelta(const std::string& printedForm);

std::string TypeIds();
std::string Versions();

}  // namespace oxel_tool
