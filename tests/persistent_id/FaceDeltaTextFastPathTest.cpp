// The reader's fast path, the recogniser of the writer's own form: it takes
// exactly the texts the writer makes, each into the same buffer the general walk makes of it, and
// gives up on every other text, however close, for the walk to decide.
#include "FilledBuffer.h"

#include "payload/CompactForm.h"
#include "persistent_id/DigitMarks.h"
#include "persistent_id/FaceDeltaTextFastPath.h"
#include "persistent_id/FaceDeltaTextWalk.h"

#include <oxel/PersistentIdExtensionData.h>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaBuffer;
using oxel_test::Entries;
using oxel_test::Filled;
using oxel_test::FillOf;

bool Recognised(const std::string& text, FaceDeltaBuffer& buffer) {
    return Oxel::PersistentIdExtensionData::ReadFaceDeltaTextInWriterForm(text.data(), text.data() + text.size(),
                                                                          buffer);
}

Filled Walked(const std::string& text) {
    FaceDeltaBuffer buffer;
    EXPECT_TRUE(Oxel::PersistentIdExtensionData::WalkFaceDeltaText(text.data(), text.data() + text.size(), buffer));
    return FillOf(buffer);
}

// Accepted, into exactly what the walk makes of the text: `entries`, with
// no departure.
void ExpectRecognised(const std::string& text, const Entries& entries) {
    SCOPED_TRACE("text " + testing::PrintToString(text));
    FaceDeltaBuffer buffer;
    ASSERT_TRUE(Recognised(text, buffer));
    const Filled recognised = FillOf(buffer);
    EXPECT_EQ(recognised, (Filled{entries, {}}));
    EXPECT_EQ(recognised, Walked(text));
}

struct LayoutCase {
    const char* name;
    std::string text;
    Entries entries;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& row) { return out << row.name; }

class FaceDeltaTextFastPathAccepted : public testing::TestWithParam<LayoutCase> {};

TEST_P(FaceDeltaTextFastPathAccepted, ReadsWhatTheWalkReads) { ExpectRecognised(GetParam().text, GetParam().entries); }

INSTANTIATE_TEST_SUITE_P(
    Texts, FaceDeltaTextFastPathAccepted,
    testing::Values(
        LayoutCase{"EmptyMap", "null", {}},
        LayoutCase{"WorkedExample", R"([{"f1":[[5,-7],[]]},{"f2":[]}])", {{"f1", {{5, -7}, {}}}, {"f2", {}}}},
        LayoutCase{"ShorterThanAWord", R"([{"":[]}])", {{"", {}}}},
        LayoutCase{"IdsNearTheTextsEnd", R"([{"a":[[1234567]]}])", {{"a", {{1234567}}}}},
        LayoutCase{"EveryDigitCount",
                   R"([{"d":[[0,7,42,123,4567,89012,345678,9012345,67890123,456789012,1234567890]]}])",
                   {{"d", {{0, 7, 42, 123, 4567, 89012, 345678, 9012345, 67890123, 456789012, 1234567890}}}}},
        LayoutCase{"NegativesOfEveryDigitCount",
                   R"([{"d":[[-1,-23,-456,-78901234,-123456789,-1234567890]]}])",
                   {{"d", {{-1, -23, -456, -78901234, -123456789, -1234567890}}}}},
        LayoutCase{"IntRange", R"([{"r":[[-2147483648,2147483647]]}])", {{"r", {{INT_MIN, INT_MAX}}}}},
        LayoutCase{
            "LongPrintableName",
            R"([{" !#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~":[[1]]}])",
            {{" !#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~", {{1}}}}},
        // The last name's words run into the copy of the text's last bytes,
        // which nothing before it took the reading to.
        LayoutCase{"NameRunningIntoTheTextsLastWord",
                   R"([{"a":[[1]]},{")" + std::string(90, 'x') + R"(":[]},{"abcdefghi":[]}])",
                   {{"a", {{1}}}, {std::string(90, 'x'), {}}, {"abcdefghi", {}}}},
        LayoutCase{"RepeatedNamesTwoEntries", R"([{"a":[[1]]},{"a":[[2]]}])", {{"a", {{2}}}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct RejectedCase {
    const char* name;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const RejectedCase& row) { return out << row.name; }

class FaceDeltaTextFastPathRejected : public testing::TestWithParam<RejectedCase> {};

TEST_P(FaceDeltaTextFastPathRejected, GivesUp) {
    FaceDeltaBuffer buffer;
    EXPECT_FALSE(Recognised(GetParam().text, buffer)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FaceDeltaTextFastPathRejected,
    testing::Values(
        RejectedCase{"EmptyText", ""}, RejectedCase{"EmptyArray", "[]"}, RejectedCase{"NullWithWhitespace", " null"},
        RejectedCase{"Whitespace", R"([{"a": [[1]]}])"}, RejectedCase{"TrailingNewline", "[{\"a\":[[1]]}]\n"},
        RejectedCase{"ByteOrderMark", "\xEF\xBB\xBF[{\"a\":[[1]]}]"}, RejectedCase{"LeadingZero", R"([{"a":[[01]]}])"},
        RejectedCase{"NegativeZero", R"([{"a":[[-0]]}])"}, RejectedCase{"PlusSign", R"([{"a":[[+1]]}])"},
        RejectedCase{"Fraction", R"([{"a":[[1.0]]}])"}, RejectedCase{"Exponent", R"([{"a":[[1e2]]}])"},
        RejectedCase{"ElevenDigits", R"([{"a":[[12345678901]]}])"},
        RejectedCase{"AboveIntMax", R"([{"a":[[2147483648]]}])"},
        RejectedCase{"BelowIntMin", R"([{"a":[[-2147483649]]}])"},
        RejectedCase{"DigitsBeyondAnyWord", R"([{"a":[[)" + std::string(40, '9') + "]]}])"},
        RejectedCase{"MinusAlone", R"([{"a":[[-]]}])"}, RejectedCase{"EscapeInName", R"([{"a\"b":[[1]]}])"},
        RejectedCase{"NonAsciiName", "[{\"\xC3\xA9\":[[1]]}]"}, RejectedCase{"DeleteInName", "[{\"a\x7F\":[[1]]}]"},
        RejectedCase{"TabInName", "[{\"a\tb\":[[1]]}]"}, RejectedCase{"NumberWhereASetBelongs", R"([{"a":[1]}])"},
        RejectedCase{"SecondMember", R"([{"a":[[1]],"b":[[2]]}])"}, RejectedCase{"EmptyObject", "[{}]"},
        RejectedCase{"RootObject", R"({"x":{"a":[[1]]}})"}, RejectedCase{"TrailingCommaInSet", R"([{"a":[[1,]]}])"},
        RejectedCase{"TrailingCommaInRoot", R"([{"a":[[1]]},])"}, RejectedCase{"CutShort", R"([{"a":[[1]]})"},
        RejectedCase{"CutInsideAnId", R"([{"a":[[12)"}, RejectedCase{"SomethingAfter", R"([{"a":[[1]]}]x)"},
        RejectedCase{"NullElement", R"([{"a":[[1]]},null])"},
        RejectedCase{"NoClosingBraceOfAnEntry", R"([{"a":[[1]]x])"}, RejectedCase{"NullThenMore", "nullnull"},
        // Between a name's closing quote and its set list's [ stands the
        // colon alone.
        RejectedCase{"CommaForTheColon", R"([{"",[]}])"}, RejectedCase{"NoColon", R"([{"a"[[1]]}])"},
        RejectedCase{"SpaceBeforeTheColon", R"([{"a" :[[1]]}])"}, RejectedCase{"TwoColons", R"([{"a"::[[1]]}])"},
        RejectedCase{"SemicolonForTheColon", R"([{"a";[[1]]}])"}, RejectedCase{"CutAtTheColon", R"([{"a":)"}),
    [](const testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.name); });

// Maps of every shape, written by the writer itself: each text is taken,
// into the map it came from, as the walk takes it.
TEST(FaceDeltaTextFastPath, RecognisesEveryTextTheWriterMakes) {
    std::mt19937 engine(20261222u);
    const auto below = [&engine](std::uint32_t bound) { return static_cast<std::uint32_t>(engine() % bound); };
    const int edges[] = {0, 1, -1, 9, 10, 99999999, 100000000, -100000000, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    for (int round = 0; round < 2000; ++round) {
        Entries entries;
        const std::uint32_t count = below(6);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string name;
            for (std::uint32_t c = below(30); c > 0; --c) {
                char character = static_cast<char>(0x20 + below(0x5F));
                if (character == '"' || character == '\\') character = '_';
                name += character;
            }
            name += std::to_string(i);
            oxel_test::SetList sets(below(5));
            for (auto& set : sets) {
                set.resize(below(10));
                for (int& id : set) {
                    // Any int, with small magnitudes as likely as large ones.
                    const auto bits = static_cast<std::uint32_t>(engine());
                    const int any =
                        bits < 0x80000000u ? static_cast<int>(bits) : static_cast<int>(bits - 0x80000000u) + INT_MIN;
                    id = below(4) == 0 ? edges[below(sizeof edges / sizeof edges[0])] : any / (1 << below(31));
                }
            }
            entries.emplace_back(std::move(name), std::move(sets));
        }
        Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData delta(
            oxel_test::ToHost(entries));
        ExpectRecognised(delta.AsExtensionDataContent().Data().Value(), entries);
        if (testing::Test::HasFailure()) return;
    }
}

// A name of every length from 0 to 40 bytes, across several words of the
// name scan, with one byte of every kind at every place: the fast path
// takes it, whole, exactly when every byte is plain, and otherwise gives
// the text up to the walk.
TEST(FaceDeltaTextFastPath, FindsTheEndOfANameAtEveryPlaceAndLength) {
    const unsigned char kinds[] = {0x00, 0x1F, 0x20, '"', '\\', 'a', 0x7E, 0x7F, 0x80, 0xFF};
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            for (const unsigned char kind : kinds) {
                std::string name(length, 'n');
                if (at < length) name[at] = static_cast<char>(kind);
                const std::string text = R"([{")" + name + R"(":[[1]]}])";
                SCOPED_TRACE("text " + testing::PrintToString(text));
                FaceDeltaBuffer buffer;
                const bool plain = Oxel::Payload::IsPlainName(name.data(), name.size());
                ASSERT_EQ(Recognised(text, buffer), plain);
                if (plain) {
                    EXPECT_EQ(FillOf(buffer), (Filled{{{name, {{1}}}}, {}}));
                }
                if (at == length) break;
            }
        }
    }
}

// The marks of 64 bytes, as a byte test makes them.
std::uint64_t MarksByBytes(const char* bytes) {
    std::uint64_t marks = 0;
    for (unsigned at = 0; at < 64; ++at) {
        if (bytes[at] < '0' || bytes[at] > '9') marks |= std::uint64_t{1} << at;
    }
    return marks;
}

// Every byte value at every place, among digits and among other bytes, and
// random stretches: the vector form (where the target has one), the word
// form and the byte test mark the same bytes.
TEST(DigitMarks, AgreeWithTheByteTestOnEveryByteAtEveryPlace) {
    std::array<char, 64> bytes{};
    const auto expectAgreement = [&bytes] {
        const std::uint64_t expected = MarksByBytes(bytes.data());
        EXPECT_EQ(Oxel::PersistentIdExtensionData::NotDigitMarks(bytes.data()), expected);
        EXPECT_EQ(Oxel::PersistentIdExtensionData::NotDigitMarksByWords(bytes.data()), expected);
    };
    for (const char background : {'5', ','}) {
        for (unsigned at = 0; at < 64; ++at) {
            for (unsigned byte = 0; byte < 256; ++byte) {
                bytes.fill(background);
                bytes[at] = static_cast<char>(byte);
                expectAgreement();
                if (testing::Test::HasFailure()) return;
            }
        }
    }
    std::mt19937 engine(20261225u);
    for (int round = 0; round < 2000; ++round) {
        // Half digits, half anything.
        for (char& byte : bytes) {
            byte = engine() % 2 == 0 ? static_cast<char>('0' + engine() % 10) : static_cast<char>(engine());
        }
        expectAgreement();
        if (testing::Test::HasFailure()) return;
    }
}

// `count` characters of identifiers 1 and 11, each followed by a comma.
// Precondition: count != 1.
std::string Filler(std::size_t count, std::vector<int>& ids) {
    std::string filler;
    if (count % 2 == 1) {
        filler = "11,";
        ids.push_back(11);
    }
    while (filler.size() < count) {
        filler += "1,";
        ids.push_back(1);
    }
    return filler;
}

// `count` characters of identifiers 1 and 11 between commas. Precondition:
// count != 0.
std::string IdList(std::size_t count, std::vector<int>& ids) {
    std::string list = count % 2 == 0 ? "11" : "1";
    ids.push_back(count % 2 == 0 ? 11 : 1);
    while (list.size() < count) {
        list += ",1";
        ids.push_back(1);
    }
    return list;
}

struct Spelled {
    std::string text;
    int id;
};

// Identifiers of every digit count and sign, and spellings that are none,
// for the recogniser to read or refuse wherever they fall in a text.
class FaceDeltaTextFastPathSpellings : public testing::Test {
protected:
    template <class Layout>
    void ExpectEverySpelling(const Layout& layout) {
        for (const Spelled& spelled : m_readable) {
            Entries entries;
            const std::string text = layout(spelled.text, spelled.id, entries);
            ExpectRecognised(text, entries);
        }
        for (const std::string& spelling : m_refused) {
            Entries entries;
            const std::string text = layout(spelling, 0, entries);
            FaceDeltaBuffer buffer;
            EXPECT_FALSE(Recognised(text, buffer)) << text;
        }
    }

private:
    const std::vector<Spelled> m_readable = {
        {"0", 0},
        {"7", 7},
        {"42", 42},
        {"12345678", 12345678},
        {"99999999", 99999999},
        {"123456789", 123456789},
        {"1234567890", 1234567890},
        {"2147483647", INT_MAX},
        {"-1", -1},
        {"-12345678", -12345678},
        {"-123456789", -123456789},
        {"-1234567890", -1234567890},
        {"-2147483648", INT_MIN},
    };
    const std::vector<std::string> m_refused = {
        "01",
        "00",
        "-0",
        "-01",
        "+1",
        "1.5",
        "1e2",
        "-",
        "--1",
        "1a",
        "12345678901",
        "2147483648",
        "-2147483649",
        "9999999999",
        "-12345678901",
        std::string(40, '9'),
        "-" + std::string(20, '1'),
    };
};

// At each place from where the 64 bytes' digits are marked at once, so that
// the identifier's digits or the byte after them reach the marks' last
// bytes, and past them. A long last entry keeps the text's end far away.
TEST_F(FaceDeltaTextFastPathSpellings, AtEveryPlaceOfTheMarks) {
    const std::string lastName(100, 'y');
    for (std::size_t place = 0; place <= 70; ++place) {
        if (place == 1) continue;
        SCOPED_TRACE("at " + std::to_string(place));
        ExpectEverySpelling([&](const std::string& spelling, int id, Entries& entries) {
            std::vector<int> ids;
            const std::string text =
                R"([{"a":[[)" + Filler(place, ids) + spelling + R"(]]},{")" + lastName + R"(":[[2]]}])";
            ids.push_back(id);
            entries = {{"a", {ids}}, {lastName, {{2}}}};
            return text;
        });
        if (testing::Test::HasFailure()) return;
    }
}

// At each distance from the text's end, where the text's last bytes are
// read from their padded copy.
TEST_F(FaceDeltaTextFastPathSpellings, AtEveryDistanceFromTheTextsEnd) {
    const std::string name(100, 'x');
    for (std::size_t distance = 0; distance <= 100; ++distance) {
        if (distance >= 1 && distance <= 3) continue;
        SCOPED_TRACE("followed by " + std::to_string(distance));
        ExpectEverySpelling([&](const std::string& spelling, int id, Entries& entries) {
            std::vector<int> after;
            const std::string more = distance == 0 ? "" : ",[" + IdList(distance - 3, after) + "]";
            oxel_test::SetList sets = {{id}};
            if (distance != 0) sets.push_back(after);
            entries = {{name, sets}};
            return R"([{")" + name + R"(":[[)" + spelling + "]" + more + "]}]";
        });
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace
