// Whatever bytes a file name, a data text or the JSON library's message
// holds, the tool's output is valid UTF-8: a byte that starts no valid
// sequence is shown as \xHH, and a valid sequence stands for itself. The
// rows are the boundaries of UTF-8's validity, where a decoder that is one
// step too lenient passes invalid bytes through raw.
#include "ToolRun.h"

#include "ShownText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

namespace {

struct ShownCase {
    const char* name;
    std::string text;
    std::string shown;
};

void PrintTo(const ShownCase& row, std::ostream* out) { *out << row.name; }

class ShownTextOf : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextOf, EscapesEveryByteOfNoValidSequence) {
    EXPECT_EQ(oxel_tool::ShownText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, ShownTextOf,
    testing::Values(ShownCase{"Ascii", "face.json", "face.json"}, ShownCase{"TwoBytes", "\xC3\xA9", "\xC3\xA9"},
                    ShownCase{"ThreeBytesLowest", "\xE0\xA0\x80", "\xE0\xA0\x80"},
                    ShownCase{"LastBeforeSurrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
                    ShownCase{"FirstAfterSurrogates", "\xEE\x80\x80", "\xEE\x80\x80"},
                    ShownCase{"FourBytesLowest", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
                    ShownCase{"HighestCodePoint", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                    // C0 and C1 can only start overlong forms of ASCII.
                    ShownCase{"LeadC0", "\xC0\x80", "\\xC0\\x80"}, ShownCase{"LeadC1", "\xC1\xBF", "\\xC1\\xBF"},
                    ShownCase{"OverlongThreeBytes", "\xE0\x9F\xBF", "\\xE0\\x9F\\xBF"},
                    ShownCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", "\\xF0\\x8F\\xBF\\xBF"},
                    ShownCase{"FirstSurrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                    ShownCase{"LastSurrogate", "\xED\xBF\xBF", "\\xED\\xBF\\xBF"},
                    ShownCase{"BeyondHighestCodePoint", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                    ShownCase{"LeadF5", "\xF5\x80\x80\x80", "\\xF5\\x80\\x80\\x80"},
                    ShownCase{"LeadFF", "a\xFF", "a\\xFF"}, ShownCase{"ContinuationAlone", "\x80", "\\x80"},
                    ShownCase{"CutShortAtTheEnd", "a\xE2\x82", "a\\xE2\\x82"},
                    // A sequence broken by a byte that cannot continue it: the lead is
                    // shown, and what follows is taken afresh.
                    ShownCase{"BrokenByAscii",
                              "\xE2\x82"
                              "a",
                              "\\xE2\\x82a"},
                    ShownCase{"BrokenByALead", "\xC3\xC3\xA9", "\\xC3\xC3\xA9"}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// The file name in a message is shown the same way: here one that names a
// surrogate, which no valid UTF-8 holds.
TEST(ShownFileName, NamesThatAreNoUtf8AreShownAsEscapes) {
    const tool_test::Outcome outcome = tool_test::Invoke({"read", "phantom", "no-such-\xED\xA0\x80.json"});
    EXPECT_EQ(outcome, (tool_test::Outcome{1, "",
                                           "oxel-extension-data: cannot read 'no-such-\\xED\\xA0\\x80.json': " +
                                               std::string(std::strerror(ENOENT)) + "\n"}));
}

}  // namespace
