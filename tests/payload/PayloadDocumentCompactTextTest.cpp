// The one form every writer produces: no whitespace, members in unsigned
// byte order of their names, strings in raw UTF-8 with the fewest escapes,
// and a type_error 316 with the library's exact message for a name that is
// not UTF-8.
#include "payload/PayloadDocument.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace {

using Oxel::Payload::PayloadDocument;
using json = nlohmann::json;

// Assigns the value straight to Root() instead of parsing a text, so the result depends on the
// writer alone. The document is new on each call, so nothing carries over from one row to the
// next.
std::string CompactTextOf(const json& value) {
    PayloadDocument document;
    document.Root() = value;
    return document.CompactText();
}

// The document is const on purpose: this compiles only while CompactText can be called on a const
// document. The root has never been assigned, so null is its starting value.
TEST(PayloadDocument, WritesEmptyDocumentAsNull) {
    const PayloadDocument document;
    EXPECT_EQ(document.CompactText(), "null");
}

TEST(PayloadDocument, WritesValuesWithoutWhitespace) {
    struct Case {
        const char* name;
        json value;
        const char* text;
    };
    // Containers are spelled json::array and json::object because the library guesses the kind of
    // a bare braced list: it becomes an object when every element is a pair starting with a
    // string, otherwise an array. The two int limits assume a 32-bit int.
    const std::vector<Case> cases = {
        {"true", true, "true"},
        {"false", false, "false"},
        {"null", nullptr, "null"},
        {"empty array", json::array(), "[]"},
        {"empty object", json::object(), "{}"},
        {"zero", 0, "0"},
        {"negative", -7, "-7"},
        {"smallest int", INT_MIN, "-2147483648"},
        {"largest int", INT_MAX, "2147483647"},
        {"array keeps append order", json::array({3, 1, 2}), "[3,1,2]"},
        {"nested containers", json::array({json::array({json::array(), json::object()}), json::object({{"a", 1}})}),
         R"([[[],{}],{"a":1}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompactTextOf(c.value), c.text);
    }
}

TEST(PayloadDocument, WritesMembersInUnsignedByteOrderOfNames) {
    // Each member holds its place in the setting order, which must not
    // matter; bytes above 0x7F sort after ASCII, and a prefix first.
    struct Case {
        // A name's index here is also the value it is given, so the expected text shows which
        // insertion ended up where: "b" is set first in the first row and is written as "b":0.
        std::vector<std::string> settingOrder;
        const char* text;
    };
    // The second row is the first one reversed, so an index i becomes 7 - i while the order of
    // names stays the same. The last name starts with byte 0xC3; compared as signed chars it would
    // be negative and come before "Z" (0x5A) instead of after 0x7F.
    const std::vector<Case> cases = {
        {{"b", "\xC3\xA9", "ab", "", "\x7F", "a", "Z", "a\x01"},
         "{\"\":3,\"Z\":6,\"a\":5,\"a\\u0001\":7,\"ab\":2,\"b\":0,\"\x7F\":4,\"\xC3\xA9\":1}"},
        {{"a\x01", "Z", "a", "\x7F", "", "ab", "\xC3\xA9", "b"},
         "{\"\":4,\"Z\":1,\"a\":2,\"a\\u0001\":0,\"ab\":5,\"b\":7,\"\x7F\":3,\"\xC3\xA9\":6}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PayloadDocument document;
        for (std::size_t i = 0; i < c.settingOrder.size(); ++i) {
            // The first pass finds a null root, which operator[] turns into an object; each pass
            // then adds one name.
            document.Root()[c.settingOrder[i]] = static_cast<int>(i);
        }
        EXPECT_EQ(document.CompactText(), c.text);
    }
}

TEST(PayloadDocument, SortsMembersOfNestedObjects) {
    PayloadDocument document;
    document.Root()["b"]["d"] = 1;
    // Names are set in descending order at each level (d before c, z before y, b before a). The
    // innermost object sits inside an array, so sorting has to reach through arrays as well as
    // through members.
    document.Root()["b"]["c"] = json::array({json::object({{"z", 0}, {"y", 1}})});
    document.Root()["a"] = json::array();
    EXPECT_EQ(document.CompactText(), R"({"a":[],"b":{"c":[{"y":1,"z":0}],"d":1}})");
}

TEST(PayloadDocument, EscapesOnlyQuoteBackslashAndControlCharacters) {
    struct Case {
        const char* name;
        std::string raw;
        std::string written;  // between the quotation marks
    };
    const std::vector<Case> cases = {
        {"quotation mark", "\"", "\\\""},
        {"backslash", "\\", "\\\\"},
        {"solidus stays", "/", "/"},
        {"backspace", "\b", "\\b"},
        {"tab", "\t", "\\t"},
        {"line feed", "\n", "\\n"},
        {"form feed", "\f", "\\f"},
        {"carriage return", "\r", "\\r"},
        {"NUL", std::string(1, '\0'), "\\u0000"},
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
        EXPECT_EQ(CompactTextOf(json(c.raw)), "\"" + c.written + "\"");
        // Names must follow the same escaping as values, so each row is checked in both places: a
        // tab gives "\t" alone and {"\t":0} as a member.
        EXPECT_EQ(CompactTextOf(json::object({{c.raw, 0}})), "{\"" + c.written + "\":0}");
    }
}

TEST(PayloadDocument, RefusesNamesThatAreNotUtf8WithTypeError316) {
    struct Case {
        const char* name;
        json value;
        const char* message;
    };
    // Indexes count bytes, not characters. In "\xC3(" the first byte opens a two-byte character
    // and the parenthesis (0x28) fails to continue it, so the index is 1. A name that ends in the
    // middle of a character is reported by its last byte instead. The literal "a\xFF" "b" is split
    // because the hex escape would otherwise swallow the b.
    const std::vector<Case> cases = {
        {"invalid byte inside", json::object({{"a\xFF" "b", 1}}),
         "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF"},
        {"invalid first byte", json::object({{"\xC0\xAF", 1}}),
         "[json.exception.type_error.316] invalid UTF-8 byte at index 0: 0xC0"},
        {"lone continuation byte", json::object({{"xy\x80", 1}}),
         "[json.exception.type_error.316] invalid UTF-8 byte at index 2: 0x80"},
        {"bad continuation byte", json::object({{"\xC3(", 1}}),
         "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0x28"},
        {"surrogate", json::object({{"\xED\xA0\x80", 1}}),
         "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xA0"},
        {"beyond U+10FFFF", json::object({{"\xF4\x90\x80\x80", 1}}),
         "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0x90"},
        {"cut two-byte character", json::object({{"ab\xC3", 1}}),
         "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0xC3"},
        {"cut three-byte character", json::object({{"\xE2\x82", 1}}),
         "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0x82"},
        {"cut four-byte character", json::object({{"\xF0\x9F\x98", 1}}),
         "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0x98"},
        // The index counts within the offending name, not the whole text.
        {"nested name", json::array({json::object({{"ok", 0}, {"\xC3\xA9\xFF", json::array()}})}),
         "[json.exception.type_error.316] invalid UTF-8 byte at index 2: 0xFF"},
        {"string value", json::object({{"ok", "\xFE"}}),
         "[json.exception.type_error.316] invalid UTF-8 byte at index 0: 0xFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayloadDocument document;
        // The library accepts any bytes when a string is stored and checks UTF-8 only when
        // writing, so this assignment succeeds and the exception is left to CompactText.
        document.Root() = c.value;
        try {
            static_cast<void>(document.CompactText());
            // Reached only when CompactText returns normally; without it a row that raised nothing
            // would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const json::type_error& error) {
            EXPECT_EQ(error.id, 316);
            EXPECT_EQ(std::string(error.what()), c.message);
        } catch (const std::exception& error) {
            // type_error also derives from std::exception, so this handler has to come second. It
            // records the failure and lets the remaining rows run.
            ADD_FAILURE() << "wrong exception: " << error.what();
        }
    }
}

}  // namespace
