/*
 * Walks a JSON text and the writer's own text with one cursor in each, and sets a flag for each
 * kind of difference it meets. Strings, numbers and the empty map are compared as whole tokens, so
 * the cursors line up again behind a token whose two spellings differ in length. A difference that
 * fits no kind ends the walk, because the cursors can no longer be matched. The flags then become
 * one phrase, which is empty when the texts are equal.
 */
#include "FormDepartures.h"

#include "notes/ReadWithNotes.h"

#include <array>
#include <cstddef>

namespace oxel_tool {
namespace {

// The order here is the order of the phrases in the result. kCauses has to stay last: it sizes the
// flag array and bounds the loop over it.
enum Cause { kByteOrderMark, kWhitespace, kEmptyArray, kEscapes, kNumbers, kOther, kCauses };

const char* CauseText(int cause) {
    switch (cause) {
        case kByteOrderMark: return "a UTF-8 byte order mark";
        case kWhitespace: return "whitespace";
        case kEmptyArray: return "[] for the empty map, which the writer writes as null";
        case kEscapes: return "escapes in strings that the writer writes otherwise";
        case kNumbers: return "the spelling of numbers";
        default: return "a spelling the writer does not use";
    }
}

bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNumberByte(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Just past the string that opens at text[at] == '"'.
std::size_t StringEnd(std::string_view text, std::size_t at) {
    // The byte after a backslash is skipped, so an escaped quote does not close the string. A
    // backslash as the last byte takes at to size() + 1, which the return below brings back to
    // size().
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
    }
    return at < text.size() ? at + 1 : text.size();
}

std::size_t NumberEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && IsNumberByte(text[at])) ++at;
    return at;
}

}  // namespace

// One pass over both texts side by side: each branch is one kind of byte
// where they may part, and splitting it would scatter the two cursors.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::string FormDepartures(std::string_view text, std::string_view written) {
    std::array<bool, kCauses> found{};
    std::size_t i = 0;
    std::size_t j = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        found[kByteOrderMark] = true;
        i = 3;
    }
    for (;;) {
        const std::size_t before = i;
        while (i < text.size() && IsWhitespace(text[i])) ++i;
        if (i != before) found[kWhitespace] = true;
        // Trailing whitespace is already behind i, so whatever is left in just one of the texts is
        // unexplained.
        if (i == text.size() || j == written.size()) {
            if (i != text.size() || j != written.size()) found[kOther] = true;
            break;
        }
        const char c = text[i];
        const char d = written[j];
        if (c == '"' && d == '"') {
            const std::size_t iEnd = StringEnd(text, i);
            const std::size_t jEnd = StringEnd(written, j);
            if (text.substr(i, iEnd - i) != written.substr(j, jEnd - j)) found[kEscapes] = true;
            i = iEnd;
            j = jEnd;
        } else if (IsNumberByte(c) && IsNumberByte(d)) {
            // For 1.0 against 1, i moves by 3 and j by 1. The e of true and false comes through
            // here too and compares equal.
            const std::size_t iEnd = NumberEnd(text, i);
            const std::size_t jEnd = NumberEnd(written, j);
            if (text.substr(i, iEnd - i) != written.substr(j, jEnd - j)) found[kNumbers] = true;
            i = iEnd;
            j = jEnd;
        } else if (c == '[' && written.substr(j, Oxel::Payload::kEmptyMapTextLength) == Oxel::Payload::kEmptyMapText) {
            // [ ] with a space inside sets two flags, whitespace and empty array; a [ that holds
            // anything else cannot stand for null and ends the walk.
            std::size_t close = i + 1;
            while (close < text.size() && IsWhitespace(text[close])) ++close;
            if (close == text.size() || text[close] != ']') {
                found[kOther] = true;
                break;
            }
            if (close != i + 1) found[kWhitespace] = true;
            found[kEmptyArray] = true;
            i = close + 1;
            j += Oxel::Payload::kEmptyMapTextLength;
        } else if (c == d) {
            ++i;
            ++j;
        } else {
            found[kOther] = true;
            break;
        }
    }
    std::string causes;
    for (int cause = 0; cause < kCauses; ++cause) {
        if (!found[static_cast<std::size_t>(cause)]) continue;
        if (!causes.empty()) causes += ", ";
        causes += CauseText(cause);
    }
    return causes;
}

}  // namespace oxel_tool
