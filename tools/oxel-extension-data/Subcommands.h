// What each subcommand prints, made with the library's own readers and
// writers, so that the tool shows exactly what a host processor would get.
// (read face-delta, which streams, is FaceDeltaRead.h.)
#pragma once

#include "notes/ReadWithNotes.h"

#include <string>

namespace oxel_tool {

// What the phantom reader makes of `dataText` (up to its first NUL byte, as
// a host string holds it): "true\n" or "false\n", or with `json` the
// writer's data text for that flag and a line feed. `noJson` is told why a
// text is no JSON.
std::string ReadPhantom(const std::string& dataText, bool json, Oxel::Notes::ParseFailure& noJson);

// The phantom writer's data text for `bPhantom`, and a line feed.
std::string WritePhantom(bool bPhantom);

// The face delta writer's data text for the map that `printedForm` prints,
// and a line feed. Throws PrintedFormError for a bad printed form, and for
// a map the writer refuses (a face data identifier that is not valid UTF-8):
// then with the writer's own message and the line that held the identifier.
std::string WriteFaceDelta(const std::string& printedForm);

// One line per type identifier: the identifier, "stamped" or "published",
// and its name.
std::string TypeIds();

// The versions of the tool, of the library code compiled into it, and of
// nlohmann json, one a line.
std::string Versions();

}  // namespace oxel_tool
