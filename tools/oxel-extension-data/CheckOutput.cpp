/*
 * Prints places as they come, up to the limit, or tallies them by kind until End writes the counts
 * ahead of the summary.
 */
#include "CheckOutput.h"

#include <algorithm>

namespace oxel_tool {

void CheckOutput::Line(const CheckLine& line) {
    const bool place = line.place;
    if (m_byKind) {
        if (!place) return;
        const std::string kind = PrintedLine(CheckLine{line.kind, line.consultsAssertionSwitch, true, {}});
        const auto counted =
            std::find_if(m_kinds.begin(), m_kinds.end(),
                         [&kind](const std::pair<std::string, std::size_t>& k) { return k.first == kind; });
        if (counted == m_kinds.end()) {
            m_kinds.emplace_back(kind, 1);
        } else {
            ++counted->second;
        }
        return;
    }
    // The counter moves only under a limit: with 2, the first two places compare 0 and 1 and are
    // printed, the third compares 2 >= 2 and is dropped. A line that tells no place passes
    // uncounted.
    if (place && m_maxPlaces && m_places++ >= *m_maxPlaces) return;
    m_out << PrintedLine(line) << '\n';
}

void CheckOutput::End(const std::string& summary) {
    for (const auto& [kind, count] : m_kinds) m_out << count << ": " << kind << '\n';
    m_out << summary << '\n';
}

}  // namespace oxel_tool
