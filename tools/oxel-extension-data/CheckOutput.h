// How check prints what it finds in one data text: every place, the first
// N places, or how many departures of each kind; then the summary line.
// Nothing is held per place, so a text of any size is reported as it is
// read.
#pragma once

#include "CheckReport.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace oxel_tool {

class CheckOutput {
public:
    // `maxPlaces`: the places to print, all when not given. `byKind`: print
    // no place but, at the end, a count of the departures of each kind.
    CheckOutput(std::ostream& out, std::optional<std::size_t> maxPlaces, bool byKind)
        : m_out(out), m_maxPlaces(maxPlaces), m_byKind(byKind) {}

    // Told each line of check, in order.
    void Line(const CheckLine& line);
    // The counts, when asked for, one kind a line in the order the kinds
    // first came ("<count>: <kind>", the kind marked as a place's line is),
    // then the summary.
    void End(const std::string& summary);

    // Whether the lines are to carry their kinds.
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
