// What check says of one data text, read as the library's reader reads it, with the notes of its departures from the
// writer's form, and compared with the writer's text of what was read; and how it prints that. Nothing is held per
// place: any size is reported as read.
#pragma once

#include "notes/ReadWithNotes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace oxel_tool {

struct CheckLine {
    std::string text;
    bool consultsAssertionSwitch;  // whether the library's reader consults the host's assertion switch here
    bool place = false;            // whether the line tells a place: a departure
};

// A line as check prints it, without its line end: "* " before those that consult the assertion switch.
std::string PrintedLine(const CheckLine& line);
// Told each line as soon as check has it: the departures, in the reader's order; then, when the text departs in its
// form alone, a line that says how.
using CheckLines = std::function<void(const CheckLine&)>;

struct CheckOutcome {
    std::string summary;  // what was read and how many departures were found
    int status = 0;       // 0 when the text is exactly the writer's for what was read, else 3
};

// `bytes` as a data text of each kind, up to its first NUL as a host string holds it; lines are valid UTF-8. ByKind:
// each departure told by its kind. Throws std::bad_alloc, and what `told` throws.
CheckOutcome CheckFaceDeltaText(const std::string& bytes, const CheckLines& told);
CheckOutcome CheckPhantomText(const std::string& bytes, const CheckLines& told);
CheckOutcome CheckFaceDeltaTextByKind(const std::string& bytes, const CheckLines& told);
CheckOutcome CheckPhantomTextByKind(const std::string& bytes, const CheckLines& told);

// How check words a note (DepartureWording.cpp): "<place>: <what stands there>: <what the reader does>"; by kind, in
// words that name no place and no value of the text, so that notes of one kind share them.
std::string Describe(const Oxel::Notes::FaceDeltaNote& note, bool byKind);
std::string Describe(const Oxel::Notes::PhantomNote& note, bool byKind);
// A JSON Pointer as check prints it: "(root)" for "", with the printed form's escapes.
std::string PlaceText(const std::string& pointer);

class CheckOutput {
public:
    // `maxPlaces`: the places to print, all when none; `byKind`: a count per kind at the end instead.
    CheckOutput(std::ostream& out, std::optional<std::size_t> maxPlaces, bool byKind)
        : m_out(out), m_maxPlaces(maxPlaces), m_byKind(byKind) {}
    void Line(const CheckLine& line);
    // The counts, "<count>: <kind>" in the order the kinds came, then the summary.
    void End(const std::string& summary);
    bool ByKind() const noexcept { return m_byKind; }

private:
    std::ostream& m_out;
    std::optional<std::size_t> m_maxPlaces;
    bool m_byKind;
    std::size_t m_places = 0;
    // A text's departures are of a few dozen kinds at most.
    std::vector<std::pair<std::string, std::size_t>> m_kinds;
};

}  // namespace oxel_tool
