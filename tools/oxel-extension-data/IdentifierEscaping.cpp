/*
 * Turns an identifier into its quoted, escaped form and back. Quoting leaves no raw control
 * character, so a quoted identifier stays on one line. Unquoting is more lenient: it takes
 * unescaped control bytes as they are, and hexadecimal digits of either case. It reports bad input
 * by throwing PrintedFormError with the line number its caller passes in.
 */
#include "IdentifierEscaping.h"

#include "PrintedForm.h"

namespace oxel_tool {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The parameter is unsigned because a plain char may be signed: a UTF-8 byte such as 0xC3 would
// then be negative and pass for a control character.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

// Names the character after the backslash without echoing a byte that
// would garble the message.
std::string UnknownEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The bound leaves out the space as well, since it would be hard to see between the quotes; it
    // is shown as 0x20.
    if (byte > 0x20 && byte < 0x7F) return std::string("unknown escape '\\") + c + "'";
    return std::string("unknown escape: '\\' before the byte 0x") + kHexDigits[byte >> 4] + kHexDigits[byte & 0xF];
}

}  // namespace

std::string QuoteIdentifier(std::string_view identifier) {
    std::string quoted;
    quoted.reserve(identifier.size() + 2);
    quoted += '"';
    for (const char c : identifier) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default:
                if (IsControl(byte)) {
                    quoted += "\\x";
                    // The high half comes first: byte 0x1B gives 1 and B, so \x1B.
                    quoted += kHexDigits[byte >> 4];
                    quoted += kHexDigits[byte & 0xF];
                } else {
                    quoted += c;
                }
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
        const char c = line[i];
        if (c == '"') {
            // pos moves only here, on success; when an error is thrown the caller's pos is
            // unchanged.
            pos = i + 1;
            return identifier;
        }
        if (c != '\\') {
            identifier += c;
            continue;
        }
        // A backslash as the last byte of the line has nothing to escape, so it is reported as a
        // missing closing quote.
        if (++i == line.size()) break;
        switch (line[i]) {
            case '"': identifier += '"'; break;
            case '\\': identifier += '\\'; break;
            case 'n': identifier += '\n'; break;
            case 'r': identifier += '\r'; break;
            case 't': identifier += '\t'; break;
            case 'x': {
                // Each digit is checked against the end of the line before it is read, and a
                // missing one counts as -1, like a byte that is no digit.
                const int high = i + 1 < line.size() ? HexValue(line[i + 1]) : -1;
                const int low = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
                if (high < 0 || low < 0) {
                    throw PrintedFormError(lineNumber, "'\\x' needs two hexadecimal digits");
                }
                identifier += static_cast<char>(high * 16 + low);
                // Skips both digits; the loop's own increment steps from the second one to the
                // next byte.
                i += 2;
                break;
            }
            default: throw PrintedFormError(lineNumber, UnknownEscape(line[i]));
        }
    }
    throw PrintedFormError(lineNumber, "the face data identifier is not closed by '\"'");
}

}  // namespace oxel_tool
