// What each subcommand prints, made with the library's own readers and
// writers, so that the tool shows exactly what a host processor would get.
#pragma once

#include <stdexcept>
#include <string>

namespace oxel_tool {

// The library's writer refused the value; what() carries its message.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "true\n" or "false\n": the flag that the phantom reader makes of
// `dataText`, up to its first NUL byte as a host string holds it.
std::string ReadPhantom(const std::string& dataText);

// The map that the face delta reader makes of `dataText`, in the printed
// form of PrintedForm.h.
std::string ReadFaceDelta(const std::string& dataText);

// The phantom writer's data text for `bPhantom`, and a line feed.
std::string WritePhantom(bool bPhantom);

// The face delta writer's data text for the map that `printedForm` prints,
// and a line feed. Throws PrintedFormError for a bad printed form and
// WriteError when the writer refuses the map (an identifier that is not
// valid UTF-8).
std::string WriteFaceDelta(const std::string& printedForm);

// One line per type identifier: the identifier, "stamped" or "published",
// and its name. The stamped ones are not exported, so they are taken from
// records that the writers make.
std::string TypeIds();

}  // namespace oxel_tool
