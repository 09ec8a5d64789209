// The reading options every reader relies on: strict, comment-free JSON
// with only whitespace around one value and a leading byte-order mark
// skipped, decided by the JSON library's own SAX parser, at any depth.
#include "payload/StrictSax.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Echoes the events it receives as compact JSON, so that a test sees what
// was parsed, and keeps the id of the error the parse ended with.
class EchoHandler {
public:
    // Grows by one piece per event. After a failed parse it holds whatever was echoed before the
    // error.
    std::string text;
    // Stays 0 unless parse_error is called, so a test can compare it on success as well.
    int errorId = 0;

    bool null() { return Scalar("null"); }
    bool boolean(bool value) { return Scalar(value ? "true" : "false"); }
    bool number_integer(json::number_integer_t value) { return Scalar(std::to_string(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Scalar(std::to_string(value)); }
    // Echoes the source token, not the double: 18446744073709551616 is one past the largest 64-bit
    // integer and arrives here, and printing the rounded double would not reproduce its digits.
    bool number_float(json::number_float_t /*value*/, const json::string_t& token) { return Scalar(token); }
    bool string(json::string_t& value) { return Scalar(json(value).dump()); }
    // JSON text has no binary values; the library's SAX interface requires the member all the
    // same.
    bool binary(json::binary_t& /*value*/) { return Scalar("binary"); }
    bool start_object(std::size_t /*elements*/) { return Open('{'); }
    bool start_array(std::size_t /*elements*/) { return Open('['); }
    // Separate() must run before the flag is set, because it clears the flag; in the other order
    // the value would get a comma after the colon.
    bool key(json::string_t& name) {
        Separate();
        text += json(name).dump() + ":";
        m_afterKey = true;
        return true;
    }
    bool end_object() { return Close('}'); }
    bool end_array() { return Close(']'); }
    // A template because errors of different exception types arrive here, such as parse_error and
    // out_of_range; both carry an id. Returning false makes the parse report failure.
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        errorId = error.id;
        return false;
    }

private:
    // Puts a comma before a key or value unless it comes first in the text, first in its container
    // or right after its key. In [1,2] the 1 follows '[' and gets none, while the 2 follows '1'
    // and gets one. A string ending in a bracket cannot mislead the check, as its echo ends with a
    // quote.
    void Separate() {
        if (!m_afterKey && !text.empty() && text.back() != '[' && text.back() != '{') text += ',';
        m_afterKey = false;
    }
    bool Scalar(const std::string& value) {
        Separate();
        text += value;
        return true;
    }
    bool Open(char bracket) {
        Separate();
        text += bracket;
        return true;
    }
    // Needs no Separate(): a closing bracket takes no comma, and the value after the last key has
    // already cleared m_afterKey.
    bool Close(char bracket) {
        text += bracket;
        return true;
    }

    // True only between a key and the start of its value.
    bool m_afterKey = false;
};

struct ParseCase {
    const char* name;
    std::string text;
    bool parsed;
    int errorId;
    std::string echoed;  // what the handler saw, when the text parsed
};

// Lets GoogleTest print a failing row by its name.
std::ostream& operator<<(std::ostream& out, const ParseCase& row) { return out << row.name; }

// Shares its name with the function under test, so calls to that function must be qualified.
class ParseStrictly : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseStrictly, AcceptsOneJsonValueOnly) {
    const ParseCase& row = GetParam();
    EchoHandler handler;
    const bool parsed = Oxel::Payload::ParseStrictly(row.text.data(), row.text.data() + row.text.size(), handler);
    EXPECT_EQ(parsed, row.parsed);
    EXPECT_EQ(handler.errorId, row.errorId);
    // A refused text may leave a partial echo, such as "[1" for "[1,]", so the echo is compared
    // only on success.
    if (row.parsed) {
        EXPECT_EQ(handler.text, row.echoed);
    }
}

// Row names become test names, so they must be unique and free of spaces and punctuation. A \x
// escape takes in every hex digit that follows it, so a row must not put one directly after such a
// byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseStrictly,
    testing::Values(
        ParseCase{"CompactObject", R"({"a":1})", true, 0, R"({"a":1})"},
        ParseCase{"WhitespaceAroundAndBetweenTokens", " \t\r\n[ 1 ,\t2 ,\n{ \"a\" : null } ]\r\n ", true, 0,
                  R"([1,2,{"a":null}])"},
        ParseCase{"ScalarAtTheTop", "  -12 ", true, 0, "-12"},
        ParseCase{"RepeatedMembersBothSeen", R"({"a":1,"a":2})", true, 0, R"({"a":1,"a":2})"},
        ParseCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF{\"a\":1}", true, 0, R"({"a":1})"},
        ParseCase{"ByteOrderMarkThenWhitespace", "\xEF\xBB\xBF\n [true]", true, 0, "[true]"},
        ParseCase{"IntegerBeyond64BitsIsFloatingPoint", "18446744073709551616", true, 0, "18446744073709551616"},
        ParseCase{"EscapesDecoded", R"(["\u00e9\n"])", true, 0, "[\"\xC3\xA9\\n\"]"},
        ParseCase{"EmptyText", "", false, 101, ""}, ParseCase{"WhitespaceOnly", " \t\r\n", false, 101, ""},
        ParseCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", false, 101, ""},
        ParseCase{"ByteOrderMarkAfterWhitespace", " \xEF\xBB\xBF{}", false, 101, ""},
        ParseCase{"IncompleteByteOrderMark", "\xEF\xBB{}", false, 101, ""},
        ParseCase{"FormFeedIsNoWhitespace", "\f1", false, 101, ""},
        ParseCase{"TrailingCharacter", R"({"a":1}x)", false, 101, ""}, ParseCase{"SecondValue", "1 2", false, 101, ""},
        ParseCase{"ExtraClosingBracket", "[1]]", false, 101, ""},
        ParseCase{"TrailingCommaInArray", "[1,]", false, 101, ""}, ParseCase{"UnterminatedArray", "[1", false, 101, ""},
        ParseCase{"SingleQuotes", "{'a':1}", false, 101, ""}, ParseCase{"BareWord", "tru", false, 101, ""},
        ParseCase{"LineCommentBefore", "// c\n1", false, 101, ""},
        ParseCase{"LineCommentAfter", "1// c", false, 101, ""},
        ParseCase{"BlockCommentInside", "[1/* c */]", false, 101, ""},
        ParseCase{"BlockCommentAfter", "{}/* c */", false, 101, ""},
        ParseCase{"RawControlCharacterInAString", "\"a\x01\"", false, 101, ""},
        ParseCase{"InvalidUtf8InAString", "\"a\xFF\"", false, 101, ""},
        ParseCase{"LoneSurrogateEscape", R"("\uD800")", false, 101, ""},
        ParseCase{"NumberTooLarge", "1e400", false, 406, ""},
        ParseCase{"NegativeNumberTooLarge", "[-1e400]", false, 406, ""},
        ParseCase{"IntegerTooLargeForADouble", "1" + std::string(400, '0'), false, 406, ""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The deepest nesting a parse reached.
struct DepthCounter : Oxel::Payload::IgnoringSaxHandler {
    std::size_t deepest = 0;
    std::size_t depth = 0;
    bool start_object(std::size_t) { return Open(); }
    bool start_array(std::size_t) { return Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool Open() {
        // Counts the new level before comparing, so "[[]]" gives 1, then 2.
        deepest = std::max(deepest, ++depth);
        return true;
    }
    bool Close() {
        --depth;
        return true;
    }
};

// The parser keeps one bit per level, so depth costs neither stack nor a
// refusal: a million levels parse, and a cut one fails as any cut text does.
TEST(ParseStrictly, TakesAnyDepth) {
    constexpr std::size_t kMillion = 1000000;
    const std::string deep = std::string(kMillion, '[') + std::string(kMillion, ']');
    DepthCounter whole;
    EXPECT_TRUE(Oxel::Payload::ParseStrictly(deep.data(), deep.data() + deep.size(), whole));
    EXPECT_EQ(whole.deepest, kMillion);
    // A fresh counter, since the depth fields are not reset between parses.
    DepthCounter cut;
    // Leaves off the last ']', so the outermost array is never closed.
    EXPECT_FALSE(Oxel::Payload::ParseStrictly(deep.data(), deep.data() + deep.size() - 1, cut));
}

}  // namespace
