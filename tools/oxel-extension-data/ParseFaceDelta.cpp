/*
 * Parses the printed form back into a map, line by line. Each line that is not blank goes through
 * UnquoteIdentifier and then ParseSet once per set, and all of them share one cursor, pos, which
 * each call leaves just past what it read. The first error throws, so a caller gets either the
 * whole map or none.
 */
#include "IdentifierEscaping.h"
#include "PrintedForm.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>

namespace oxel_tool {
namespace {

// The carriage return counts as a blank, so lines that end in \r\n parse like those that end in
// \n.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void SkipBlanks(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
}

int ParsePersistentId(std::string_view token, std::size_t lineNumber) {
    int id = 0;
    const char* const end = token.data() + token.size();
    const auto [last, error] = std::from_chars(token.data(), end, id);
    const std::string quoted = "'" + std::string(token) + "'";
    if (error == std::errc::result_out_of_range) {
        throw PrintedFormError(lineNumber, quoted + " is out of the range of a persistent identifier (int)");
    }
    // from_chars stops at the first byte that does not fit, so 12a gives 12 with last short of end
    // and is refused here. It takes a leading minus but no plus.
    if (error != std::errc() || last != end) {
        throw PrintedFormError(lineNumber, quoted + " is not a persistent identifier (a decimal int)");
    }
    return id;
}

// Reads the set that opens at `line[pos]` == '[' and leaves `pos` past its ']'.
Oxel::PersistentIdSet ParseSet(std::string_view line, std::size_t& pos, std::size_t lineNumber) {
    Oxel::PersistentIdSet set;
    ++pos;
    for (;;) {
        SkipBlanks(line, pos);
        if (pos == line.size()) throw PrintedFormError(lineNumber, "a set is not closed by ']'");
        if (line[pos] == ']') {
            ++pos;
            return set;
        }
        // The token runs to a blank or ], so in [1[2] it is 1[2, which ParsePersistentId refuses.
        // It is never empty, since pos stands on neither a blank nor ].
        const std::size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != ']') ++pos;
        set.Add(ParsePersistentId(line.substr(start, pos - start), lineNumber));
    }
}

}  // namespace

Oxel::EditableDataIdToPersistentIdMap ParseFaceDelta(std::string_view text, std::vector<std::size_t>* entryLines) {
    Oxel::EditableDataIdToPersistentIdMap map;
    // The line that gave each identifier, to name both lines of a repeat.
    std::map<std::string, std::size_t> firstLines;
    std::size_t lineNumber = 0;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        // Without a further line feed find gives npos, and min turns that into the end of the
        // text; lineStart then lies past the end and the loop stops.
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // Counted before blank lines are skipped, so the numbers match what an editor shows.
        ++lineNumber;

        std::size_t pos = 0;
        SkipBlanks(line, pos);
        if (pos == line.size()) continue;
        const std::string identifier = UnquoteIdentifier(line, pos, lineNumber);
        if (identifier.find('\0') != std::string::npos) {
            throw PrintedFormError(lineNumber, "a face data identifier cannot hold a NUL byte");
        }
        // emplace leaves an existing entry alone, so first->second is still the line of the first
        // use.
        const auto [first, isNew] = firstLines.emplace(identifier, lineNumber);
        if (!isNew) {
            throw PrintedFormError(lineNumber, "the face data identifier " + QuoteIdentifier(identifier) +
                                                   " was already given on line " + std::to_string(first->second));
        }

        Oxel::PersistentIdSetSet sets;
        // Blanks are optional here: "a"[1][2] reads the same as with spaces between.
        for (SkipBlanks(line, pos); pos < line.size(); SkipBlanks(line, pos)) {
            if (line[pos] != '[') {
                throw PrintedFormError(lineNumber, "expected '[' to open a set after the face data identifier");
            }
            sets.Add(ParseSet(line, pos, lineNumber));
        }
        map.Set(Oxel::UTF8String(identifier.c_str()), sets);
        // Reached once for each distinct identifier, as repeats have thrown above;
        // LineOfUnwritableIdentifier relies on these lines matching the map's indexes.
        if (entryLines != nullptr) entryLines->push_back(lineNumber);
    }
    return map;
}

}  // namespace oxel_tool
