// The printed form of a face delta map: text that shows exactly what the
// library's reader made of a data text, that a person can read and edit,
// and that parses back into the same map.
//
// One line per entry, in the map's index order:
//
//     "<face data identifier>" [<id> <id> ...] [<id> ...] ...
//
// The face data identifier stands between double quotes, escaped as
// IdentifierEscaping.h says, so that every identifier, the empty one
// included, fits on its line. Each set follows as square brackets around its
// persistent identifiers, decimal ints separated by spaces, in index order;
// [] is an empty set, and an entry without sets is its identifier alone. A
// map without entries prints nothing.
//
// The parser accepts what the formatter prints and, besides, any run of
// spaces, tabs or carriage returns between tokens and blank lines anywhere.
#pragma once

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace oxel_tool {

// A printed form that cannot be parsed: what() is "line <n>: <problem>".
class PrintedFormError : public std::runtime_error {
public:
    PrintedFormError(std::size_t line, const std::string& problem);

    std::size_t Line() const noexcept { return m_line; }

private:
    std::size_t m_line;
};

// Every entry of `map` as one line, each line ending in a line feed.
std::string FormatFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map);
// Prints one entry's line, with its line feed, to `out`.
void PrintEntry(std::ostream& out, const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets);

// The map that `text` prints. Throws PrintedFormError for text that is not
// the printed form, for an identifier holding a NUL byte (host strings end
// at the first one), and for a face data identifier given twice (the host
// map would silently merge them). Does not check UTF-8: that is the
// library writer's to judge. `entryLines`, when given, receives the line of
// each entry, in the map's order.
Oxel::EditableDataIdToPersistentIdMap ParseFaceDelta(std::string_view text,
                                                     std::vector<std::size_t>* entryLines = nullptr);

}  // namespace oxel_tool
