/*
 * Writes a face-delta map as lines of text and reads such text back. ParseFaceDelta cuts the text
 * into lines and hands one position along each of them: UnquoteIdentifier moves it past the
 * identifier, ParseSet past each bracketed set, and SkipBlanks over the blanks between. Two
 * parallel tables of short escapes serve both quoting and unquoting, so that each undoes the
 * other. Malformed text ends the reading with a PrintedFormError that carries the line number.
 */
#include "PrintedForm.h"
#include "ShownText.h"

#include <oxel_api/PersistentIdSet.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <system_error>

namespace oxel_tool {
namespace {

// The characters that have a short escape, and the letter of each.
constexpr std::string_view kShortEscaped = "\"\\\n\r\t";
// Position k here belongs to position k of kShortEscaped, so a new escape must go into both at the
// same place: a tab is found at 4 and written as \t.
constexpr std::string_view kShortEscapes = "\"\\nrt";

// Names the character after the backslash without echoing a byte that
// would garble the message.
std::string UnknownEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F) return std::string("unknown escape '\\") + c + "'";
    return "unknown escape: '\\' before the byte 0x" + HexDigits(byte);
}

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
    // from_chars stops at the first character it cannot use, so for 12x it succeeds with last at
    // the x; comparing with end refuses such a token. A leading minus is read, a plus is not.
    if (error != std::errc() || last != end) {
        throw PrintedFormError(lineNumber, quoted + " is not a persistent identifier (a decimal int)");
    }
    return id;
}

// Reads the set that opens at `line[pos]` == '[' and leaves `pos` past its ']'.
Oxel::PersistentIdSet ParseSet(std::string_view line, std::size_t& pos, std::size_t lineNumber) {
    Oxel::PersistentIdSet set;
    // The end of the line keeps the loop going so that its body can report the missing bracket; []
    // skips the body and gives an empty set.
    for (SkipBlanks(line, ++pos); pos == line.size() || line[pos] != ']'; SkipBlanks(line, pos)) {
        if (pos == line.size()) throw PrintedFormError(lineNumber, "a set is not closed by ']'");
        const std::size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != ']') ++pos;
        set.Add(ParsePersistentId(line.substr(start, pos - start), lineNumber));
    }
    ++pos;
    return set;
}

}  // namespace

void PrintEntry(std::ostream& out, const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
    out << QuoteIdentifier(key.Value());
    char digits[16];
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        const Oxel::PersistentIdSet& set = sets.At(j);
        out << " [";
        for (std::size_t k = 0; k < set.Size(); ++k) {
            if (k > 0) out << ' ';
            const auto written = std::to_chars(digits, digits + sizeof digits, set.At(k));
            out.write(digits, written.ptr - digits);
        }
        out << ']';
    }
    out << '\n';
}

std::string FormatFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map) {
    std::ostringstream text;
    for (std::size_t i = 0; i < map.Size(); ++i) PrintEntry(text, map.KeyAt(i), map.Get(map.KeyAt(i)));
    return text.str();
}

std::string QuoteIdentifier(std::string_view identifier) {
    std::string quoted;
    quoted.reserve(identifier.size() + 2);
    quoted += '"';
    for (const char c : identifier) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t k = byte >= 0x20 && c != '"' && c != '\\' ? std::string_view::npos : kShortEscaped.find(c);
        if (k != std::string_view::npos) {
            quoted.append({'\\', kShortEscapes[k]});
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x" + HexDigits(byte);
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::string UnquoteIdentifier(std::string_view line, std::size_t& pos, std::size_t lineNumber) {
    if (pos >= line.size() || line[pos] != '"') {
        throw PrintedFormError(lineNumber, "expected '\"' to open the face data identifier");
    }
    std::string identifier;
    for (std::size_t i = pos + 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            // The caller's position moves only here, once the closing quote is found.
            pos = i + 1;
            return identifier;
        }
        if (line[i] != '\\') {
            identifier += line[i];
        } else if (++i == line.size()) {
            // A backslash that ends the line leaves the identifier unclosed, which the throw after
            // the loop reports.
            break;
        } else if (const std::size_t k = kShortEscapes.find(line[i]); k != std::string_view::npos) {
            identifier += kShortEscaped[k];
        } else if (line[i] != 'x') {
            throw PrintedFormError(lineNumber, UnknownEscape(line[i]));
        } else {
            // i is at the x, so three characters must remain from there; for \x4G from_chars stops
            // after the 4, and the pointer check refuses it.
            unsigned char byte = 0;
            const char* const digits = line.data() + i + 1;
            // from_chars takes no sign and no 0x for an unsigned type.
            if (line.size() - i < 3 || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
                throw PrintedFormError(lineNumber, "'\\x' needs two hexadecimal digits");
            }
            identifier += static_cast<char>(byte);
            i += 2;
        }
    }
    throw PrintedFormError(lineNumber, "the face data identifier is not closed by '\"'");
}

Oxel::EditableDataIdToPersistentIdMap ParseFaceDelta(std::string_view text, std::vector<std::size_t>* entryLines) {
    Oxel::EditableDataIdToPersistentIdMap map;
    // The line that gave each identifier, to name both lines of a repeat.
    std::map<std::string, std::size_t> firstLines;
    std::size_t lineNumber = 0;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        // A last line without a line feed ends at the text's end: find gives npos, the largest
        // size, and min picks text.size().
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNumber;

        std::size_t pos = 0;
        SkipBlanks(line, pos);
        if (pos == line.size()) continue;
        const std::string identifier = UnquoteIdentifier(line, pos, lineNumber);
        // Must come before map.Set, where the identifier is passed on as a C string: a NUL from
        // \x00 would cut it short.
        if (identifier.find('\0') != std::string::npos) {
            throw PrintedFormError(lineNumber, "a face data identifier cannot hold a NUL byte");
        }
        // emplace leaves an existing entry as it is, so for a repeat first still holds the earlier
        // line.
        const auto [first, isNew] = firstLines.emplace(identifier, lineNumber);
        if (!isNew) {
            throw PrintedFormError(lineNumber, "the face data identifier " + QuoteIdentifier(identifier) +
                                                   " was already given on line " + std::to_string(first->second));
        }

        Oxel::PersistentIdSetSet sets;
        for (SkipBlanks(line, pos); pos < line.size(); SkipBlanks(line, pos)) {
            if (line[pos] != '[') {
                throw PrintedFormError(lineNumber, "expected '[' to open a set after the face data identifier");
            }
            sets.Add(ParseSet(line, pos, lineNumber));
        }
        map.Set(Oxel::UTF8String(identifier.c_str()), sets);
        // Repeats have thrown by now, so one line number is added per map entry, in the order of
        // the text.
        if (entryLines != nullptr) entryLines->push_back(lineNumber);
    }
    return map;
}

}  // namespace oxel_tool
