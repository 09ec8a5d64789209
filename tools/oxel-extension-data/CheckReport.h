// What check says of one data text: read as the library's reader reads it,
// with the reader's own notes of every place that departs from the writer's
// form, and compared with what the writer makes of what was read.
#pragma once

#include <functional>
#include <string>

namespace oxel_tool {

struct CheckLine {
    std::string text;
    // Whether the library's reader consults the host's assertion switch
    // at this place.
    bool consultsAssertionSwitch;
    // Whether the line tells a place: a departure.
    bool place = false;
    // For a departure told by kind, the kind of departure it is, in words
    // shared by all departures of that kind (its text is then empty).
    std::string kind;
};

// A line as check prints it, without its line end: "* " before those that
// consult the assertion switch.
std::string PrintedLine(const CheckLine& line);

// Is told each line as soon as check has it: the departures, in the order
// the reader meets them; then, when the text departs in its form alone, a
// line that says how.
using CheckLines = std::function<void(const CheckLine&)>;

struct CheckOutcome {
    // What was read and how many departures were found.
    std::string summary;
    // 0 when the text is exactly the writer's for what was read, else 3.
    int status = 0;
};

// `bytes` as a data text of each kind; a host string ends at its first
// NUL, so the rest is not read. Lines are valid UTF-8. Throws
// std::bad_alloc, and what `told` throws.
CheckOutcome CheckFaceDeltaText(const std::string& bytes, const CheckLines& told);
CheckOutcome CheckPhantomText(const std::string& bytes, const CheckLines& told);
// The same, each departure told by its kind instead of its text.
CheckOutcome CheckFaceDeltaTextByKind(const std::string& bytes, const CheckLines& told);
CheckOutcome CheckPhantomTextByKind(const std::string& bytes, const CheckLines& told);

}  // namespace oxel_tool
