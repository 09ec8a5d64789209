// The reading options every reader relies on: strict, comment-free JSON
// with only whitespace around one value, a leading byte-order mark skipped,
// and the last of repeated members kept.
#include "ParseOutcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using payload_test::Outcome;
using payload_test::ParseText;

// A row that expects a refusal leaves compact empty, because ParseText returns no text unless the
// document parsed. The error id is 0 for a parsed row.
struct ParseCase {
    const char* name;
    std::string text;
    Outcome outcome;
    int errorId;
    std::string compact;
};

// The three checks are EXPECTs, so a wrong outcome still reports the id and text that came with
// it. The trace ends with the call, which keeps one row's name out of the next row's failures.
void ExpectParse(const ParseCase& c) {
    SCOPED_TRACE(c.name);
    // ParseText hands over c_str(), so the parser sees a row's text only up to its first NUL.
    const payload_test::ParseResult result = ParseText(c.text);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.errorId, c.errorId);
    EXPECT_EQ(result.compact, c.compact);
}

TEST(PayloadDocument, ParsesStrictJsonOnly) {
    // Id 101 marks broken syntax. Id 406 marks a well-formed number too large for a finite double,
    // such as 1e400 against a limit near 1.8e308. 18446744073709551616 is 2^64, one more than an
    // unsigned 64-bit integer holds, so it is kept as a double and written back in rounded form.
    // The NUL row needs the s suffix: a plain literal would lose "garbage" before the parser could
    // be shown to ignore it.
    const std::vector<ParseCase> cases = {
        {"compact object", R"({"a":1})", Outcome::kParsed, 0, R"({"a":1})"},
        {"whitespace around and between tokens", " \t\r\n[ 1 ,\t2 ,\n{ \"a\" : null } ]\r\n ", Outcome::kParsed, 0,
         R"([1,2,{"a":null}])"},
        {"scalar at the top", "  -12 ", Outcome::kParsed, 0, "-12"},
        {"byte-order mark skipped", "\xEF\xBB\xBF{\"a\":1}", Outcome::kParsed, 0, R"({"a":1})"},
        {"byte-order mark, then whitespace", "\xEF\xBB\xBF\n [true]", Outcome::kParsed, 0, "[true]"},
        {"text ends at its NUL", "[1]\0garbage"s, Outcome::kParsed, 0, "[1]"},
        {"integer beyond 64 bits becomes a double", "18446744073709551616", Outcome::kParsed, 0,
         "1.8446744073709552e+19"},
        {"empty text", "", Outcome::kParseError, 101, ""},
        {"whitespace only", " \t\r\n", Outcome::kParseError, 101, ""},
        {"byte-order mark only", "\xEF\xBB\xBF", Outcome::kParseError, 101, ""},
        {"byte-order mark after whitespace", " \xEF\xBB\xBF{}", Outcome::kParseError, 101, ""},
        {"incomplete byte-order mark", "\xEF\xBB{}", Outcome::kParseError, 101, ""},
        {"form feed is no whitespace", "\f1", Outcome::kParseError, 101, ""},
        {"trailing character", R"({"a":1}x)", Outcome::kParseError, 101, ""},
        {"second value", "1 2", Outcome::kParseError, 101, ""},
        {"extra closing bracket", "[1]]", Outcome::kParseError, 101, ""},
        {"trailing comma in array", "[1,]", Outcome::kParseError, 101, ""},
        {"unterminated array", "[1", Outcome::kParseError, 101, ""},
        {"single quotes", "{'a':1}", Outcome::kParseError, 101, ""},
        {"bare word", "tru", Outcome::kParseError, 101, ""},
        {"line comment before", "// c\n1", Outcome::kParseError, 101, ""},
        {"line comment after", "1// c", Outcome::kParseError, 101, ""},
        {"block comment inside", "[1/* c */]", Outcome::kParseError, 101, ""},
        {"block comment after", "{}/* c */", Outcome::kParseError, 101, ""},
        {"raw control character in a string", "\"a\x01\"", Outcome::kParseError, 101, ""},
        {"invalid UTF-8 in a string", "\"a\xFF\"", Outcome::kParseError, 101, ""},
        {"lone surrogate escape", R"("\uD800")", Outcome::kParseError, 101, ""},
        {"number too large", "1e400", Outcome::kOutOfRange, 406, ""},
        {"negative number too large", "[-1e400]", Outcome::kOutOfRange, 406, ""},
        {"integer too large for a double", "1" + std::string(400, '0'), Outcome::kOutOfRange, 406, ""},
    };
    for (const ParseCase& c : cases) ExpectParse(c);
}

TEST(PayloadDocument, KeepsLastOfRepeatedMembers) {
    // A later member replaces the earlier one whole and is never merged with it: {"x":[1]}
    // followed by [{}] leaves only [{}]. In the nested row the outer k goes from 1 to an object,
    // and inside that object k goes from 2 to 3, giving {"k":{"k":3}}. Kinds change in both
    // directions so that leftovers of an old container would show in the text.
    const std::vector<ParseCase> cases = {
        {"scalar twice", R"({"a":1,"a":2})", Outcome::kParsed, 0, R"({"a":2})"},
        {"three times among others", R"({"a":1,"b":2,"a":3,"a":false})", Outcome::kParsed, 0, R"({"a":false,"b":2})"},
        {"container replaced by scalar", R"({"a":[1,[2,{"b":3}]],"a":true})", Outcome::kParsed, 0, R"({"a":true})"},
        {"scalar replaced by container", R"({"a":true,"a":{"b":[1]}})", Outcome::kParsed, 0, R"({"a":{"b":[1]}})"},
        {"container replaced by container", R"({"a":{"x":[1]},"a":[{}]})", Outcome::kParsed, 0, R"({"a":[{}]})"},
        {"inside a nested object", R"([{"k":1,"k":{"k":2,"k":3}}])", Outcome::kParsed, 0, R"([{"k":{"k":3}}])"},
    };
    for (const ParseCase& c : cases) ExpectParse(c);
}

}  // namespace
