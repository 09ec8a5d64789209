// The printed form is the tool's promise that what `read face-delta` shows
// is exactly the map the reader made: every identifier quotes and unquotes
// to itself, every map prints and parses back to itself, and any other text
// is refused with the line at fault.
#include "PrintedForm.h"

#include <oxel_test/HostValues.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <random>
#include <set>
#include <string>

namespace {

using oxel_test::Entries;
using oxel_tool::FormatFaceDelta;
using oxel_tool::ParseFaceDelta;
using oxel_tool::PrintedFormError;
using oxel_tool::QuoteIdentifier;
using oxel_tool::UnquoteIdentifier;

struct QuoteCase {
    std::string identifier;
    std::string quoted;
};

// Bytes from 0x80 up pass through unescaped, so UTF-8 text stays readable, while 0x7F is escaped
// and '~' (0x7E), just below it, is not. Newline, carriage return and tab have short escapes; the
// other control characters take \x and two upper-case digits, 0x08 and 0x0C included.
TEST(QuoteIdentifier, EscapesQuotesBackslashesAndControlCharactersOnly) {
    // The literals with "Fl\xC3\xA4" are split before "che" because a C++ hex escape takes every
    // hex digit that follows it, and would swallow the 'c'.
    const QuoteCase cases[] = {
        {"", R"("")"},
        {"f1", R"("f1")"},
        {"two words", R"("two words")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\dir)", R"("C:\\dir")"},
        {"\n\r\t", R"("\n\r\t")"},
        {"\x01\x08\x0C\x1F\x7F", R"("\x01\x08\x0C\x1F\x7F")"},
        {"Fl\xC3\xA4"
         "che \xE2\x82\xAC",
         "\"Fl\xC3\xA4"
         "che \xE2\x82\xAC\""},
        {"~ !#", R"("~ !#")"},
    };
    for (const QuoteCase& c : cases) {
        EXPECT_EQ(QuoteIdentifier(c.identifier), c.quoted) << c.quoted;
    }
}

// NUL is among the 256 bytes: quoting and unquoting carry it, and it is ParseFaceDelta that
// refuses it, as the malformed cases below expect.
TEST(QuoteIdentifier, EveryByteUnquotesToItselfAndNeverBreaksTheLine) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string identifier = std::string("<") + static_cast<char>(byte) + ">";
        const std::string quoted = QuoteIdentifier(identifier);
        EXPECT_EQ(quoted.find('\n'), std::string::npos) << byte;
        // The position goes in at the opening quote and comes back just past the closing one, so
        // here it must end at the quoted text's size.
        std::size_t pos = 0;
        EXPECT_EQ(UnquoteIdentifier(quoted, pos, 1), identifier) << byte;
        EXPECT_EQ(pos, quoted.size()) << byte;
    }
}

// An escape takes exactly two digits: in \x0ab the byte is 0x0A and the 'b' is an ordinary letter,
// although it is a hex digit too.
TEST(UnquoteIdentifier, AcceptsLowerCaseHexAndStopsAfterTheClosingQuote) {
    const std::string line = R"(  "a\x7f\x0ab" [1])";
    std::size_t pos = 2;
    EXPECT_EQ(UnquoteIdentifier(line, pos, 1), "a\x7F\nb");
    EXPECT_EQ(line.substr(pos), " [1]");
}

// Lines count from 1, and the message is the whole of what(), its "line N: " prefix included.
struct RejectCase {
    std::string text;
    std::size_t line;
    std::string message;
};

// The failure is recorded only if the parser returns. An exception of another type is not caught
// here and fails the test by itself.
void ExpectRejected(const RejectCase& c) {
    try {
        ParseFaceDelta(c.text);
        ADD_FAILURE() << "accepted: " << c.text;
    } catch (const PrintedFormError& error) {
        EXPECT_EQ(error.Line(), c.line) << c.text;
        EXPECT_STREQ(error.what(), c.message.c_str()) << c.text;
    }
}

TEST(ParseFaceDelta, RejectsMalformedIdentifiersWithTheirLine) {
    const RejectCase cases[] = {
        {"f1 [1]\n", 1, "line 1: expected '\"' to open the face data identifier"},
        {"\"ok\"\n\"f1 [1]\n", 2, "line 2: the face data identifier is not closed by '\"'"},
        {R"("f1\)", 1, "line 1: the face data identifier is not closed by '\"'"},
        {R"("f\q1")", 1, "line 1: unknown escape '\\q'"},
        {"\"f\\\xC3\xA4\"", 1, "line 1: unknown escape: '\\' before the byte 0xC3"},
        {R"("f\x4")", 1, "line 1: '\\x' needs two hexadecimal digits"},
        {R"("f\xG0")", 1, "line 1: '\\x' needs two hexadecimal digits"},
        {R"("a\x00b")", 1, "line 1: a face data identifier cannot hold a NUL byte"},
        {std::string("\"a\0b\"", 5), 1, "line 1: a face data identifier cannot hold a NUL byte"},
        {"\"a\"\n\n\"b\"\n\"a\" [1]\n", 4, "line 4: the face data identifier \"a\" was already given on line 1"},
        {"\"\\n\"\n\"\\x0A\"\n", 2, "line 2: the face data identifier \"\\n\" was already given on line 1"},
    };
    for (const RejectCase& c : cases) ExpectRejected(c);
}

TEST(ParseFaceDelta, RejectsMalformedSetsWithTheirLine) {
    // A set must close on its own line. A number's text runs to the next blank or ']', which is
    // why [[1]] is reported as '[1'. The last two cases lie one past each end of int and get a
    // message of their own, apart from text that is no number.
    const RejectCase cases[] = {
        {"\"a\" 1\n", 1, "line 1: expected '[' to open a set after the face data identifier"},
        {"\"a\" [1]]\n", 1, "line 1: expected '[' to open a set after the face data identifier"},
        {"\"a\" [1 2\n\"b\"\n", 1, "line 1: a set is not closed by ']'"},
        {"\"a\" [1 x]", 1, "line 1: 'x' is not a persistent identifier (a decimal int)"},
        {"\"a\" [+1]", 1, "line 1: '+1' is not a persistent identifier (a decimal int)"},
        {"\"a\" [1.5]", 1, "line 1: '1.5' is not a persistent identifier (a decimal int)"},
        {"\"a\" [0x10]", 1, "line 1: '0x10' is not a persistent identifier (a decimal int)"},
        {"\"a\" [[1]]", 1, "line 1: '[1' is not a persistent identifier (a decimal int)"},
        {"\"a\" [2147483648]", 1, "line 1: '2147483648' is out of the range of a persistent identifier (int)"},
        {"\"a\" [-2147483649]", 1, "line 1: '-2147483649' is out of the range of a persistent identifier (int)"},
    };
    for (const RejectCase& c : cases) ExpectRejected(c);
}

TEST(ParseFaceDelta, AcceptsBlanksBetweenTokensAndBlankLines) {
    // The text below has a set straight after the identifier, a tab, carriage returns, blank lines
    // and a last line without an end. "[ ]" is an empty set, whereas "b c" has no set at all.
    const Entries expected = {{"a", {{1, 2}, {}}}, {"b c", {}}, {"", {{-2147483648, 2147483647}}}};
    EXPECT_EQ(
        oxel_test::FromHost(ParseFaceDelta("\n  \"a\"[1  2]\t[ ]\r\n\n\"b c\"   \r\n\"\" [-2147483648 2147483647]")),
        expected);
}

// The entries keep the order they were given in and are not sorted: "f2" stays before "f1".
TEST(FormatFaceDelta, PrintsOneLinePerEntryInIndexOrder) {
    const Entries entries = {
        {"f2", {{5, -7}, {}}}, {"f1", {}}, {"", {{-2147483648, 0, 2147483647}}}, {"a\"b", {{}, {}}}};
    EXPECT_EQ(FormatFaceDelta(oxel_test::ToHost(entries)),
              "\"f2\" [5 -7] []\n\"f1\"\n\"\" [-2147483648 0 2147483647]\n\"a\\\"b\" [] []\n");
}

TEST(FormatFaceDelta, PrintsNothingForAMapWithoutEntries) {
    EXPECT_EQ(FormatFaceDelta(Oxel::EditableDataIdToPersistentIdMap()), "");
    EXPECT_EQ(oxel_test::FromHost(ParseFaceDelta("")), Entries());
}

// Identifiers of any byte but NUL (the parser does not judge UTF-8),
// empty identifiers and sets, duplicate and extreme persistent identifiers.
Entries RandomEntries(std::mt19937& random) {
    std::uniform_int_distribution<int> count(0, 6);
    // Starts at 1 because the parser refuses a NUL in an identifier.
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> small(-3, 3);
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
    Entries entries;
    std::set<std::string> used;
    for (int i = count(random); i > 0; --i) {
        std::string identifier;
        for (int n = count(random); n > 0; --n) identifier += static_cast<char>(byte(random));
        // The parser refuses an identifier given twice, so a repeated one is dropped; the map may
        // then hold fewer entries than were drawn.
        if (!used.insert(identifier).second) continue;
        oxel_test::SetList sets;
        for (int j = count(random); j > 0; --j) {
            oxel_test::Set set;
            for (int k = count(random); k > 0; --k) {
                const int pick = small(random);
                // Of the seven picks, 3 becomes INT_MAX, -3 becomes INT_MIN and 2 any int; -2 to 1
                // stay as they are, which makes duplicates within a set common.
                set.push_back(pick == 3 ? INT_MAX : pick == -3 ? INT_MIN : pick == 2 ? any(random) : pick);
            }
            sets.push_back(set);
        }
        entries.emplace_back(identifier, sets);
    }
    return entries;
}

TEST(ParseFaceDelta, ReadsBackEveryMapThatFormatPrints) {
    // The fixed seed makes a failing round come again on the next run with the same standard
    // library.
    std::mt19937 random(20240601);
    for (int round = 0; round < 2000; ++round) {
        const Entries entries = RandomEntries(random);
        const std::string printed = FormatFaceDelta(oxel_test::ToHost(entries));
        ASSERT_EQ(oxel_test::FromHost(ParseFaceDelta(printed)), entries) << "round " << round << ":\n" << printed;
    }
}

}  // namespace
