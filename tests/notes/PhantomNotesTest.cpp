// The notes the phantom flag's walk gives an observer: the members passed
// over, a repeated flag, and why no flag was read, at their JSON Pointers;
// the last, alone, consults the assertion switch, as the reader does.
#include "notes/ReadWithNotes.h"

#include <oxel_test/HostValues.h>
#include <oxel_test/RandomJsonText.h>

#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Oxel::PhantomTagExtensionData;
using namespace Oxel::Notes;

struct Seen {
    PhantomDepartureKind kind;
    // The kind of the JSON value the note is about. For a repeated flag it is that of the last
    // value given, and for a missing flag, which has no value, kNull.
    JsonKind value;
    // A JSON Pointer; empty for notes about the root, which include a repeated or missing flag.
    std::string place;

    bool operator==(const Seen& other) const {
        return kind == other.kind && value == other.value && place == other.place;
    }
};

// Used by googletest when a comparison fails; both kinds are printed as their numbers.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << static_cast<int>(seen.kind) << " of kind " << static_cast<int>(seen.value) << " at '" << seen.place
               << "'";
}

struct NotesCase {
    const char* name;
    std::string text;
    // Empty when no flag could be read, which the tests keep apart from a flag that was read as
    // false.
    std::optional<bool> flag;
    std::vector<Seen> notes;
};

std::ostream& operator<<(std::ostream& out, const NotesCase& row) { return out << row.name; }

class PhantomNotes : public testing::TestWithParam<NotesCase> {};

// Checks the flag, the notes in order, and that the notes which consult the switch are as many as
// the library reader's calls of it. Counting the notes one by one is enough here because the rows
// are all valid JSON; a failed parse consults the switch without leaving a note.
TEST_P(PhantomNotes, NameEachDepartureAndTheReasonForNoFlag) {
    const NotesCase& row = GetParam();
    const Oxel::Notes::PhantomNotedRead notes =
        Oxel::Notes::ReadPhantomWithNotes(row.text.data(), row.text.data() + row.text.size());
    EXPECT_EQ(notes.flag, row.flag);
    std::vector<Seen> seen;
    std::size_t switchNotes = 0;
    for (const PhantomNote& note : notes.notes) {
        seen.push_back(Seen{note.kind, note.value, note.place});
        if (note.ConsultsAssertionSwitch()) ++switchNotes;
    }
    EXPECT_EQ(seen, row.notes);
    // Taken after the noted read and just before the reader is built, so that the difference
    // covers the reader's construction and nothing of the read above.
    const std::size_t before = Oxel::StandIn::AssertCallCount();
    const PhantomObjectExtensionData2 reader(oxel_test::Record(row.text));
    EXPECT_EQ(switchNotes, Oxel::StandIn::AssertCallCount() - before);
}

using K = PhantomDepartureKind;
using J = JsonKind;

// The last value of a repeated flag decides: 1 then true reads as true, while true then [] reads
// as no flag and gets two notes, one for the repetition and one for the wrong kind. Names are
// matched by case, so "M_bPhantom" is just another member, and a flag inside a nested object
// neither counts nor gets a note. A missing flag is noted after the members passed over, since it
// is known only at the object's end.
INSTANTIATE_TEST_SUITE_P(
    Texts, PhantomNotes,
    testing::Values(NotesCase{"WritersTrue", R"({"m_bPhantom":true})", true, {}},
                    NotesCase{"WhitespaceOnlyDiffers", R"( { "m_bPhantom" : false } )", false, {}},
                    NotesCase{"OtherMembersPassedOver",
                              R"({"a":[1],"m_bPhantom":true,"b/~":{}})",
                              true,
                              {{K::kOtherMember, J::kArray, "/a"}, {K::kOtherMember, J::kObject, "/b~1~0"}}},
                    NotesCase{"NestedMembersNotNoted",
                              R"({"a":{"b":1,"m_bPhantom":false},"m_bPhantom":true})",
                              true,
                              {{K::kOtherMember, J::kObject, "/a"}}},
                    NotesCase{"RepeatedFlagLastWins",
                              R"({"m_bPhantom":1,"m_bPhantom":true})",
                              true,
                              {{K::kFlagRepeated, J::kBoolean, ""}}},
                    NotesCase{"RootNotObject", "[true]", std::nullopt, {{K::kRootNotObject, J::kArray, ""}}},
                    NotesCase{"RootNull", "null", std::nullopt, {{K::kRootNotObject, J::kNull, ""}}},
                    NotesCase{"FlagMissing",
                              R"({"M_bPhantom":true})",
                              std::nullopt,
                              {{K::kOtherMember, J::kBoolean, "/M_bPhantom"}, {K::kFlagMissing, J::kNull, ""}}},
                    NotesCase{"FlagNotBoolean",
                              R"({"m_bPhantom":"true"})",
                              std::nullopt,
                              {{K::kFlagNotBoolean, J::kString, "/m_bPhantom"}}},
                    NotesCase{"LastFlagNotBoolean",
                              R"({"m_bPhantom":true,"m_bPhantom":[]})",
                              std::nullopt,
                              {{K::kFlagRepeated, J::kArray, ""}, {K::kFlagNotBoolean, J::kArray, "/m_bPhantom"}}}),
    [](const testing::TestParamInfo<NotesCase>& info) { return std::string(info.param.name); });

TEST(PhantomNotes, KeepTheJsonLibrarysMessageForATextThatIsNoJson) {
    // The literal breaks at the closing brace, byte 18 counted from one: the name with its
    // quotation marks ends at 13, the colon is 14, and "tru" fills 15 to 17.
    const std::string text = R"({"m_bPhantom":tru})";
    const Oxel::Notes::PhantomNotedRead notes =
        Oxel::Notes::ReadPhantomWithNotes(text.data(), text.data() + text.size());
    EXPECT_EQ(notes.flag, std::nullopt);
    // The list of notes is empty, so this one call comes from the failed parse itself.
    EXPECT_EQ(notes.AssertionSwitchCalls(), 1u);
    EXPECT_EQ(notes.parseFailure.message,
              "[json.exception.parse_error.101] parse error at line 1, column 18: syntax error while parsing value - "
              "invalid literal; last read: '\"m_bPhantom\":tru}'");
    EXPECT_EQ(notes.parseFailure.byte, 18u);
    EXPECT_TRUE(notes.notes.empty());
}

// The notes that consult the switch are the library reader's calls of it,
// for every text: texts made at random from the pieces the reader's rules
// tell apart, nested a few levels, now and then cut short or given a stray
// byte. A text that is no JSON consults it once.
TEST(PhantomNotes, ThoseThatConsultTheSwitchAreTheReadersCalls) {
    // The flag's own name is among the names, so objects with a flag, with a repeated one and with
    // none can all come up. The values include both booleans as well as other kinds, which covers
    // a flag that is not a boolean.
    oxel_test::RandomJsonText texts(2026u,
                                    {"null", "true", "false", "0", "-3", "4294967297", "2.5", "1e2", "\"s\"", "\"\""},
                                    {"m_bPhantom", "a", "b", "", "a\\u0000b", "~/"});
    for (int round = 0; round < 10000; ++round) {
        std::string text = texts.Value(1 + static_cast<int>(texts.Below(6)));
        // The cut can leave anything from nothing to the whole text, hence the + 1 in the bound.
        if (texts.Below(10) == 0) text = text.substr(0, texts.Below(static_cast<std::uint32_t>(text.size()) + 1));
        if (texts.Below(20) == 0) text += " x";
        // Asks the read for its total instead of counting notes as the table test does, because
        // these texts may fail to parse, and that call has no note.
        const std::size_t switchNotes =
            Oxel::Notes::ReadPhantomWithNotes(text.data(), text.data() + text.size()).AssertionSwitchCalls();
        const std::size_t before = Oxel::StandIn::AssertCallCount();
        const PhantomObjectExtensionData2 reader(oxel_test::Record(text));
        // Prints the text on a mismatch, so that the failing input can be tried by itself.
        ASSERT_EQ(switchNotes, Oxel::StandIn::AssertCallCount() - before) << text;
    }
}

}  // namespace
