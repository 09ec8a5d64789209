// The printed form of a face delta map, as --help tells it: text that shows
// exactly what the library's reader made of a data text, that a person can
// edit, and that parses back into the same map. The parser also takes any
// run of spaces, tabs or carriage returns between tokens, and blank lines.
//
// Quoting a face data identifier escapes the quote, the backslash and every
// control character, with \" \\ \n \r \t where there is one and \xHH
// (upper-case digits) otherwise; \xHH is read in either case; every other
// byte stands for itself.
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
    PrintedFormError(std::size_t line, const std::string& problem)
        : std::runtime_error("line " + std::to_string(line) + ": " + problem), m_line(line) {}

    std::size_t Line() const noexcept { return m_line; }

private:
    std::size_t m_line;
};

std::string QuoteIdentifier(std::string_view identifier);
// Reads the quoted identifier at `line[pos]`, leaving `pos` past its closing
// quote; throws PrintedFormError. NUL, too, can come out.
std::string UnquoteIdentifier(std::string_view line, std::size_t& pos, std::size_t lineNumber);

std::string FormatFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map);
void PrintEntry(std::ostream& out, const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets);

// Throws PrintedFormError also for an identifier holding a NUL byte (host
// strings end at the first one) and for one given twice (the host map would
// merge them); UTF-8 is the library writer's to judge. `entryLines`, when
// given, receives the line of each entry, in the map's order.
Oxel::EditableDataIdToPersistentIdMap ParseFaceDelta(std::string_view text,
                                                     std::vector<std::size_t>* entryLines = nullptr);

}  // namespace oxel_tool
