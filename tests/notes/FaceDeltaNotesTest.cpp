// The notes the general walk gives an observer: each departure from the
// writer's form with its JSON Pointer and what the reader does, in the
// order the reader meets them; exactly those that consult the assertion
// switch are the library reader's calls of it.
#include "notes/ReadWithNotes.h"

#include <oxel_test/HostValues.h>
#include <oxel_test/RandomJsonText.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Oxel::PersistentIdExtensionData;
using namespace Oxel::Notes;

// One note as a test states it: its kind, its place, and its text or number.
struct Seen {
    FaceDeltaNoteKind kind;
    std::string place;
    std::string text;
    int number;

    bool operator==(const Seen& other) const {
        return kind == other.kind && place == other.place && text == other.text && number == other.number;
    }
};

// The number a note carries: how often a name is given, another member's
// rank, or the id read.
int NumberOf(const FaceDeltaNote& note) {
    if (note.kind == FaceDeltaFinding::kNameRepeated) return static_cast<int>(note.times);
    if (note.kind == FaceDeltaFinding::kOtherMember) return static_cast<int>(note.rank);
    return note.id;
}

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.kind.Number() << " at '" << seen.place << "' text '" << seen.text << "' number " << seen.number;
}

// The outcome of one noted read, reduced to what the tests compare.
struct Noted {
    bool parsed;
    std::vector<Seen> notes;
    std::size_t switchCalls;
};

// The Set calls a map is given, each as its key and its sets.
class RecordingMap final : public Oxel::EditableDataIdToPersistentIdMap {
public:
    std::vector<std::string> calls;

    void Set(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) override {
        std::string call = std::string(key.Value()) + ":";
        for (std::size_t s = 0; s < sets.Size(); ++s) {
            call += "[";
            for (std::size_t i = 0; i < sets.At(s).Size(); ++i) call += std::to_string(sets.At(s).At(i)) + ",";
            call += "]";
        }
        calls.push_back(call);
    }
};

Noted Notes(const std::string& text) {
    Oxel::EditableDataIdToPersistentIdMap map;
    const Oxel::Notes::FaceDeltaNotedRead read =
        Oxel::Notes::ReadFaceDeltaWithNotes(text.data(), text.data() + text.size(), map);
    Noted noted{!read.parseFailure.Failed(), {}, read.AssertionSwitchCalls()};
    for (const FaceDeltaNote& note : read.notes)
        noted.notes.push_back(Seen{note.kind, note.place, note.text, NumberOf(note)});
    return noted;
}

std::size_t LibraryReadersSwitchCalls(const std::string& text) {
    const std::size_t before = Oxel::StandIn::AssertCallCount();
    const FaceDeltaDataIdToPersistentIdMapExtensionData reader(oxel_test::Record(text));
    return Oxel::StandIn::AssertCallCount() - before;
}

// One text and the notes expected for it, in order; an empty list means the text has no
// departures.
struct NotesCase {
    const char* name;
    std::string text;
    std::vector<Seen> notes;
};

// Lets googletest show a row by its name when a case fails.
std::ostream& operator<<(std::ostream& out, const NotesCase& row) { return out << row.name; }

class FaceDeltaNotesOfAText : public testing::TestWithParam<NotesCase> {};

// Stops first if the text did not parse, since the empty list of notes would then only hide the
// real cause. The vectors are compared whole, so a missing, extra or misplaced note fails, and the
// switch calls are checked against the library reader on the same text.
TEST_P(FaceDeltaNotesOfAText, NamesEachDepartureAtItsPlace) {
    const NotesCase& row = GetParam();
    const Noted noted = Notes(row.text);
    ASSERT_TRUE(noted.parsed);
    EXPECT_EQ(noted.notes, row.notes);
    EXPECT_EQ(noted.switchCalls, LibraryReadersSwitchCalls(row.text));
}

using D = FaceDeltaDepartureKind;
using F = FaceDeltaFinding;

INSTANTIATE_TEST_SUITE_P(
    Texts, FaceDeltaNotesOfAText,
    testing::Values(
        NotesCase{"WritersLayout", R"([{"a":[[1,2]]},{"b":[]}])", {}},
        NotesCase{"WritersLayoutWithWhitespace", R"([ {"a" : [[1]]} ])", {}},
        NotesCase{
            "ElementSkippedAndReadingEnds",
            R"([[1],{"a":[[1]]},{},7,{"b":[[2]]}])",
            {{D::kElementSkipped, "/0", "", 0}, {D::kElementSkipped, "/2", "", 0}, {D::kReadingEnds, "/3", "", 0}}},
        NotesCase{"CandidatesSkipped",
                  R"([{"a":[[1,"s",true,null,[2],{"x":3}]]}])",
                  {{D::kCandidateSkipped, "/0/a/0/1", "", 0},
                   {D::kCandidateSkipped, "/0/a/0/2", "", 0},
                   {D::kCandidateSkipped, "/0/a/0/3", "", 0},
                   {D::kCandidateSkipped, "/0/a/0/4", "", 0},
                   {D::kCandidateSkipped, "/0/a/0/5", "", 0}}},
        NotesCase{"NumbersThatAreNoInt",
                  R"([{"k":[[4294967297,2.9,1E2,18446744073709551615,-2147483649,2147483647,-2147483648]]}])",
                  {{F::kIdWrapped, "/0/k/0/0", "4294967297", 1},
                   {F::kIdTruncated, "/0/k/0/1", "2.9", 2},
                   {F::kIdTruncated, "/0/k/0/2", "1E2", 100},
                   {F::kIdWrapped, "/0/k/0/3", "18446744073709551615", -1},
                   {F::kIdWrapped, "/0/k/0/4", "-2147483649", 2147483647}}},
        NotesCase{"SecondMembersAndRepeatedNames",
                  R"([{"b":[[2]],"a":[[1]],"b":[[3]]}])",
                  {{F::kNameRepeated, "/0", "b", 2}, {F::kOtherMember, "/0/b", "a", 2}}},
        NotesCase{"KeyCutAtNul", R"([{"a\u0000b":[[1]]}])", {{F::kKeyCut, std::string("/0/a\0b", 6), "a", 0}}},
        NotesCase{"MembersBeforeWhatLiesInsideThem",
                  R"([{"a":[[1]],"b":[["s"]]},{"c\u0000":[[true]]},{"e":[["t"]],"d":[[],[]],"e":[[null]]}])",
                  {{F::kOtherMember, "/0/b", "a", 2},
                   {D::kCandidateSkipped, "/0/b/0/0", "", 0},
                   {F::kKeyCut, std::string("/1/c\0", 5), "c", 0},
                   {D::kCandidateSkipped, std::string("/1/c\0/0/0", 9), "", 0},
                   {F::kNameRepeated, "/2", "e", 2},
                   {F::kOtherMember, "/2/e", "d", 2},
                   {D::kCandidateSkipped, "/2/e/0/0", "", 0}}},
        NotesCase{"KeyGivenAgainInTheWritersLayout",
                  R"([{"a":[[1]]},{"b":[]},{"a":[[2]]}])",
                  {{F::kKeyGivenAgain, "/2", "a", 0}}},
        NotesCase{"KeyGivenAgainInNameOrder",
                  R"({"c":{"k":[]},"b":{"k":[]},"a":{"k":[]},"d":1})",
                  {{D::kRootObject, "", "", 0},
                   {F::kKeyGivenAgain, "/b", "k", 0},
                   {F::kKeyGivenAgain, "/c", "k", 0},
                   {D::kReadingEnds, "/d", "", 0}}},
        NotesCase{"ShapesOfSetListsAndSets",
                  R"([{"a":{"y":[2],"x":null}},{"b":5},{"c":[7,"s"]},{"d":null}])",
                  {{D::kObjectRead, "/0/a", "", 0},
                   {D::kNullRead, "/0/a/x", "", 0},
                   {D::kNumberAlone, "/1/b", "", 5},
                   {D::kNumberAlone, "/2/c/0", "", 7},
                   {D::kCandidateSkipped, "/2/c/1", "", 0},
                   {D::kNullRead, "/3/d", "", 0}}},
        NotesCase{"RootObjectInNameOrder",
                  R"({"y":{"b":[[2]]},"x~/":{"a":[[1]]},"z":3})",
                  {{D::kRootObject, "", "", 0}, {D::kReadingEnds, "/z", "", 0}}},
        NotesCase{"PointerEscapes", R"([{"a/b~c":[["s"]]}])", {{D::kCandidateSkipped, "/0/a~1b~0c/0/0", "", 0}}},
        NotesCase{"NothingInsideSkippedValues",
                  R"([[{"a":[["s"]]}],{"b":[[[1,"t"]]]}])",
                  {{D::kElementSkipped, "/0", "", 0}, {D::kCandidateSkipped, "/1/b/0/0", "", 0}}}),
    [](const testing::TestParamInfo<NotesCase>& info) { return std::string(info.param.name); });

TEST(FaceDeltaNotes, NameTheElementThatGaveAKeyFirst) {
    std::vector<FaceDeltaNote> told;
    const std::string text = R"([[],{"a":[]},{"b":[]},{"a":[],"a\u0000":[]}])";
    Oxel::EditableDataIdToPersistentIdMap map;
    const Oxel::Notes::FaceDeltaNotedRead read = Oxel::Notes::ReadFaceDeltaWithNotes(
        text.data(), text.data() + text.size(), map, [&told](const FaceDeltaNote& note) { told.push_back(note); });
    ASSERT_FALSE(read.parseFailure.Failed());
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[1].kind, FaceDeltaFinding::kKeyGivenAgain);
    EXPECT_EQ(told[1].place, "/3");
    EXPECT_EQ(told[1].earlier, "/1");
    EXPECT_EQ(told[2].kind, FaceDeltaFinding::kOtherMember);
}

// An element given before is one the reader reads before: in a root object,
// by name, whatever the text's order; nothing past the end of the reading.
TEST(FaceDeltaNotes, NameTheElementReadFirstInARootObject) {
    const std::string text = R"({"b":{"k":[]},"a":{"k":[]},"0":7,"c":{"k":[]}})";
    Oxel::EditableDataIdToPersistentIdMap map;
    const Oxel::Notes::FaceDeltaNotedRead kept =
        Oxel::Notes::ReadFaceDeltaWithNotes(text.data(), text.data() + text.size(), map);
    ASSERT_EQ(kept.notes.size(), 2u);
    EXPECT_EQ(kept.notes[1].kind, FaceDeltaDepartureKind::kReadingEnds);
    const std::string later = R"({"b":{"k":[]},"c":7,"a":{"k":[]}})";
    std::vector<FaceDeltaNote> told;
    Oxel::EditableDataIdToPersistentIdMap other;
    Oxel::Notes::ReadFaceDeltaWithNotes(later.data(), later.data() + later.size(), other,
                                        [&told](const FaceDeltaNote& note) { told.push_back(note); });
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[1].kind, FaceDeltaFinding::kKeyGivenAgain);
    EXPECT_EQ(told[1].place, "/b");
    EXPECT_EQ(told[1].earlier, "/a");
    EXPECT_EQ(told[2].kind, FaceDeltaDepartureKind::kReadingEnds);
}

// A streaming observer is told the same notes, in the same order, as the
// buffer's filling gives kept ones; and nothing that lies past the end of
// the reading. The map, filled as the walk goes, is given the same calls
// as by one filling at the end.
TEST(FaceDeltaNotes, ToldAsTheyComeAreThoseTheFillingGives) {
    oxel_test::RandomJsonText texts(7u, {"null", "true", "0", "4294967297", "2.5", "\"s\""},
                                    {"a", "b", "", "a\\u0000b", "ab", "~/"});
    for (int round = 0; round < 10000; ++round) {
        const std::string text = texts.Value(1 + static_cast<int>(texts.Below(6)));
        const Noted kept = Notes(text);
        RecordingMap filledAtTheEnd;
        const std::size_t setCalls =
            Oxel::Notes::ReadFaceDeltaWithNotes(text.data(), text.data() + text.size(), filledAtTheEnd).setCalls;
        std::vector<Seen> told;
        RecordingMap map;
        const Oxel::Notes::FaceDeltaNotedRead read = Oxel::Notes::ReadFaceDeltaWithNotes(
            text.data(), text.data() + text.size(), map, [&told](const FaceDeltaNote& note) {
                told.push_back(Seen{note.kind, note.place, note.text, NumberOf(note)});
            });
        if (read.parseFailure.Failed()) continue;
        ASSERT_EQ(told, kept.notes) << text;
        ASSERT_EQ(map.calls, filledAtTheEnd.calls) << text;
        ASSERT_EQ(read.setCalls, setCalls) << text;
    }
}

TEST(FaceDeltaNotes, KeepTheJsonLibrarysMessageForATextThatIsNoJson) {
    // The array is complete at byte 13, and the stray x is byte 15, counted from one. Although the
    // element before it is well formed, no notes are kept, and the single switch call stands for
    // the failed parse.
    const std::string text = R"([{"a":[[1]]}] x)";
    Oxel::EditableDataIdToPersistentIdMap map;
    const Oxel::Notes::FaceDeltaNotedRead notes =
        Oxel::Notes::ReadFaceDeltaWithNotes(text.data(), text.data() + text.size(), map);
    EXPECT_TRUE(notes.parseFailure.Failed());
    EXPECT_TRUE(notes.notes.empty());
    EXPECT_EQ(notes.AssertionSwitchCalls(), 1u);
    // The whole message is pinned, so a JSON library that words it differently fails here.
    EXPECT_EQ(notes.parseFailure.message,
              "[json.exception.parse_error.101] parse error at line 1, column 15: syntax error while parsing value - "
              "invalid literal; last read: '1]]}] x'; expected end of input");
    EXPECT_EQ(notes.parseFailure.byte, 15u);
}

// The notes that consult the switch are the library reader's calls of it,
// for every text: texts made at random from the pieces the reader's rules
// tell apart, nested a few levels, now and then cut short or given a stray
// byte. A text that is no JSON consults it once.
TEST(FaceDeltaNotes, ThoseThatConsultTheSwitchAreTheReadersCalls) {
    oxel_test::RandomJsonText texts(12u, {"null", "true", "0", "-3", "4294967297", "2.5", "1e2", "\"s\"", "\"\""},
                                    {"a", "b", "", "a\\u0000b", "ab", "~/"});
    for (int round = 0; round < 10000; ++round) {
        std::string text = texts.Value(1 + static_cast<int>(texts.Below(6)));
        // About one text in ten is cut. The bound is size + 1 so that the cut can fall anywhere
        // from the empty text to the full length, which leaves the text as it was.
        if (texts.Below(10) == 0) text = text.substr(0, texts.Below(static_cast<std::uint32_t>(text.size()) + 1));
        // Applied after the cut, so a text can have both. Behind a complete value the x makes the
        // text invalid JSON.
        if (texts.Below(20) == 0) text += " x";
        // Whether the text parsed is not looked at: failed texts must agree on the count as well.
        const Noted noted = Notes(text);
        ASSERT_EQ(noted.switchCalls, LibraryReadersSwitchCalls(text)) << text;
    }
}

}  // namespace
