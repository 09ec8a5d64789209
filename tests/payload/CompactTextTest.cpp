// The text every writer serialises into: strings escaped exactly as the JSON
// library's strict compact dump escapes them (with its type_error 316 for a
// string that is not UTF-8), integers in plain decimal, and a text that
// comes back whole however many chunks it grew in.
#include "payload/CompactText.h"
#include "payload/DecimalText.h"

#include <oxel_api/UTF8String.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <vector>

namespace {

using Oxel::Payload::CompactText;
using json = nlohmann::json;

// An integer as the writers write one: in room asked for the longest.
void AppendInt(CompactText& text, int value) {
    text.Keep(Oxel::Payload::WriteDecimal(text.Room(Oxel::Payload::kMostIdCharacters), value));
}

std::string Taken(CompactText& text) {
    Oxel::UTF8String taken;
    text.Take(taken);
    return std::string(taken.Value(), taken.Length());
}

std::string StringWritten(const std::string& raw) {
    CompactText text(0);
    text.Append('"');
    text.AppendName(raw.c_str());
    text.Append('"');
    return Taken(text);
}

// What the JSON library's own strict compact dump makes of a string, or the
// message of what it throws.
std::string DumpedByTheJsonLibrary(const std::string& raw) {
    try {
        return json(raw).dump(-1, ' ', false, json::error_handler_t::strict);
    } catch (const json::type_error& error) {
        return error.what();
    }
}

std::string WrittenOrThrown(const std::string& raw) {
    try {
        return StringWritten(raw);
    } catch (const json::type_error& error) {
        return error.what();
    }
}

TEST(CompactText, EscapesOnlyQuoteBackslashAndControlCharacters) {
    struct Case {
        const char* name;
        std::string raw;
        std::string written;  // between the quotation marks
    };
    const std::vector<Case> cases = {
        {"plain", "f1", "f1"},
        {"empty", "", ""},
        {"quotation mark", "\"", "\\\""},
        {"backslash", "\\", "\\\\"},
        {"solidus stays", "/", "/"},
        {"backspace", "\b", "\\b"},
        {"tab", "\t", "\\t"},
        {"line feed", "\n", "\\n"},
        {"form feed", "\f", "\\f"},
        {"carriage return", "\r", "\\r"},
        {"U+0001", "\x01", "\\u0001"},
        {"vertical tab", "\x0B", "\\u000b"},
        {"U+000E", "\x0E", "\\u000e"},
        {"escape", "\x1B", "\\u001b"},
        {"U+001F", "\x1F", "\\u001f"},
        {"space stays", " ", " "},
        {"U+007F stays", "\x7F", "\x7F"},
        {"two-byte character stays", "\xC3\xA9", "\xC3\xA9"},
        {"U+2028 stays", "\xE2\x80\xA8", "\xE2\x80\xA8"},
        {"four-byte character stays", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"mixed", "a\"b\\c\nd\x1F\xC3\xA9", "a\\\"b\\\\c\\nd\\u001f\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringWritten(c.raw), "\"" + c.written + "\"");
    }
}

TEST(CompactText, WritesAStringUpToItsFirstNul) { EXPECT_EQ(StringWritten(std::string("ab\0cd", 5)), "\"ab\""); }

// Every string of one or two bytes, beside what the JSON library itself
// writes or throws for it: the plain path and the library's agree.
TEST(CompactText, WritesEveryShortStringAsTheJsonLibraryDoes) {
    for (int first = 1; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            std::string raw(1, static_cast<char>(first));
            if (second != 0) raw += static_cast<char>(second);
            ASSERT_EQ(WrittenOrThrown(raw), DumpedByTheJsonLibrary(raw)) << "bytes " << first << ' ' << second;
        }
    }
}

TEST(CompactText, RefusesStringsThatAreNotUtf8WithTypeError316) {
    struct Case {
        const char* name;
        std::string raw;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"invalid byte inside",
         "a\xFF"
         "b",
         "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF"},
        {"invalid first byte", "\xC0\xAF", "[json.exception.type_error.316] invalid UTF-8 byte at index 0: 0xC0"},
        {"lone continuation byte", "xy\x80", "[json.exception.type_error.316] invalid UTF-8 byte at index 2: 0x80"},
        {"bad continuation byte", "\xC3(", "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0x28"},
        {"surrogate", "\xED\xA0\x80", "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xA0"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0x90"},
        {"cut two-byte character", "ab\xC3",
         "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0xC3"},
        {"cut three-byte character", "\xE2\x82",
         "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0x82"},
        {"cut four-byte character", "\xF0\x9F\x98",
         "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0x98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompactText text(0);
        text.Append('[');
        try {
            text.AppendName(c.raw.c_str());
            ADD_FAILURE() << "no exception";
        } catch (const json::type_error& error) {
            EXPECT_EQ(error.id, 316);
            EXPECT_EQ(std::string(error.what()), c.message);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "wrong exception: " << error.what();
        }
        // Nothing of the refused string was written.
        text.Append(']');
        EXPECT_EQ(Taken(text), "[]");
    }
}

TEST(CompactText, WritesIntegersInPlainDecimal) {
    CompactText text(0);
    for (const int value : {0, 7, -7, 10, -100, INT_MAX, INT_MIN}) {
        AppendInt(text, value);
        text.Append(',');
    }
    EXPECT_EQ(Taken(text), "0,7,-7,10,-100,2147483647,-2147483648,");
}

// Every digit count and sign, on both sides of each power of ten, and a
// spread of other values: what std::to_string writes.
TEST(CompactText, WritesEveryIntAsToStringDoes) {
    std::vector<int> values{INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1};
    for (long long power = 1; power <= 1000000000LL; power *= 10) {
        for (const long long near : {power - 1, power, power + 1}) {
            values.push_back(static_cast<int>(near));
            values.push_back(static_cast<int>(-near));
        }
    }
    std::mt19937 engine(7u);
    for (int i = 0; i < 100000; ++i) values.push_back(static_cast<int>(engine() % 2000000000u) - 1000000000);
    CompactText text(0);
    std::string expected;
    for (const int value : values) {
        AppendInt(text, value);
        text.Append(' ');
        expected += std::to_string(value) + ' ';
    }
    EXPECT_TRUE(Taken(text) == expected);
}

TEST(CompactText, GivesAnEmptyTextWhenNothingWasAppended) {
    CompactText text(100);
    EXPECT_EQ(Taken(text), "");
}

// Pieces of every size, from single characters to more than a chunk at
// once, across many chunks: the text comes back as one, in order.
TEST(CompactText, JoinsItsChunksInOrder) {
    for (const std::size_t expected : {std::size_t{0}, std::size_t{64}, std::size_t{1} << 22}) {
        SCOPED_TRACE(expected);
        CompactText text(expected);
        std::string reference;
        for (std::size_t piece = 0; reference.size() < (std::size_t{5} << 20); ++piece) {
            const std::string bytes((piece * 7919) % 3000 + (piece % 97 == 0 ? (std::size_t{3} << 20) : 1),
                                    static_cast<char>('a' + piece % 26));
            text.Append(bytes.data(), bytes.size());
            reference += bytes;
            AppendInt(text, static_cast<int>(piece));
            reference += std::to_string(piece);
        }
        EXPECT_TRUE(Taken(text) == reference);
        EXPECT_EQ(Taken(text), "") << "the text was handed over once";
    }
}

// Texts on both sides of the inline room and of the first chunk, written
// in pieces of one size as the constructor was told, or told too few or too
// many, part of each piece through Room() and Keep(): the text comes back
// whole, whether it stayed in one piece or not.
TEST(CompactText, GivesBackTextsWrittenInPiecesHoweverManyWereTold) {
    for (const std::size_t size : {1000, 2047, 2048, 2049, 2100, 6000, 16000, 17000, 40000}) {
        for (const std::size_t piece : {1, 13, 100, 700}) {
            const std::size_t pieces = (size + piece - 1) / piece;
            for (const std::size_t told : {std::size_t{0}, pieces / 4, pieces, 4 * pieces}) {
                SCOPED_TRACE(std::to_string(size) + " bytes in pieces of " + std::to_string(piece) + ", " +
                             std::to_string(told) + " told");
                CompactText text(0, told);
                std::string reference;
                for (std::size_t at = 0; reference.size() < size; ++at) {
                    const std::string bytes(std::min(piece, size - reference.size()), static_cast<char>('a' + at % 26));
                    const std::size_t half = bytes.size() / 2;
                    text.Append(bytes.data(), half);
                    char* out = text.Room(bytes.size() - half);
                    std::memcpy(out, bytes.data() + half, bytes.size() - half);
                    text.Keep(out + (bytes.size() - half));
                    text.EndPiece();
                    reference += bytes;
                }
                ASSERT_TRUE(Taken(text) == reference);
                ASSERT_EQ(Taken(text), "") << "the text was handed over once";
            }
        }
    }
}

}  // namespace
