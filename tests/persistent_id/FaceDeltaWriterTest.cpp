// The writer's data text, byte for byte: the layout of the face delta
// payload and the escaping of face data identifiers.
#include "FaceDeltaRecords.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using oxel_test::Entries;
using oxel_test::FaceDelta;
using oxel_test::FromHost;
using oxel_test::kFaceDeltaTypeId;
using oxel_test::ToHost;
using oxel_test::WrittenText;

// The two ends of int's range. The lower end has no positive counterpart in int, so a writer that
// takes an id's magnitude by negating it as an int overflows on this one value.
constexpr int kMinId = std::numeric_limits<int>::min();
constexpr int kMaxId = std::numeric_limits<int>::max();

// Each entry becomes an object with one member, and the objects stand in an array. The member's
// value is an array of sets, so f1 with the sets {5,-7} and {} gives [[5,-7],[]], while f2 with no
// sets gives [].
TEST(FaceDeltaWriter, WritesTheWorkedExample) {
    EXPECT_EQ(WrittenText({{"f1", {{5, -7}, {}}}, {"f2", {}}}), R"([{"f1":[[5,-7],[]]},{"f2":[]}])");
}

// A map without entries is written as null and not as [], yet the record still carries the type
// identifier. The object is built by hand here because the test looks at both parts of the record.
TEST(FaceDeltaWriter, WritesAnEmptyMapAsNullStillStamped) {
    FaceDelta delta(Oxel::EditableDataIdToPersistentIdMap{});
    const Oxel::ExtensionDataContent record = delta.AsExtensionDataContent();
    EXPECT_STREQ(record.Data().Value(), "null");
    EXPECT_STREQ(record.TypeId().Value(), kFaceDeltaTypeId);
}

TEST(FaceDeltaWriter, StampsTheFaceDeltaTypeId) {
    FaceDelta delta(ToHost(Entries{{"f1", {{1}}}}));
    EXPECT_STREQ(delta.AsExtensionDataContent().TypeId().Value(), kFaceDeltaTypeId);
}

// No sets at all gives [], which must stay distinct from one empty set, which gives [[]].
TEST(FaceDeltaWriter, WritesAnEntryWithoutSetsAsAnEmptyArray) {
    EXPECT_EQ(WrittenText({{"f1", {}}}), R"([{"f1":[]}])");
}

// Empty sets stand first, last and two in a row. A set's place in the list is kept only by its
// position in the array, so dropping an empty one would shift the sets after it: {2,3} must stay
// the fifth.
TEST(FaceDeltaWriter, KeepsNeighboursOfEmptySetsInPlace) {
    EXPECT_EQ(WrittenText({{"f1", {{}, {1}, {}, {}, {2, 3}, {}}}}), R"([{"f1":[[],[1],[],[],[2,3],[]]}])");
}

// The first set puts both ends among the short values -1, 0 and 1. The second holds the lower end
// alone, so that it is also written as the first and last id of a set.
TEST(FaceDeltaWriter, WritesTheWholeIntRange) {
    EXPECT_EQ(WrittenText({{"f1", {{kMinId, kMaxId, -1, 0, 1}, {kMinId}}}}),
              R"([{"f1":[[-2147483648,2147483647,-1,0,1],[-2147483648]]}])");
}

// The five ids hold three distinct values. Sorting them or removing repeats would give [1,2,3] and
// lose what the set holds.
TEST(FaceDeltaWriter, KeepsIdsInSetOrderWithDuplicates) {
    EXPECT_EQ(WrittenText({{"f1", {{3, 1, 3, 2, 1}}}}), R"([{"f1":[[3,1,3,2,1]]}])");
}

// The names are chosen so that sorting would show: in byte order they would come out as Alpha,
// alpha, mid, zeta. Alpha and alpha also show that names differing only in case remain two
// entries.
TEST(FaceDeltaWriter, KeepsIndexOrderRatherThanSorting) {
    EXPECT_EQ(WrittenText({{"zeta", {{1}}}, {"alpha", {{2}}}, {"mid", {}}, {"Alpha", {{3}}}}),
              R"([{"zeta":[[1]]},{"alpha":[[2]]},{"mid":[]},{"Alpha":[[3]]}])");
}

// An empty identifier is an ordinary key. Its entry is neither skipped nor merged with the next
// one.
TEST(FaceDeltaWriter, WritesAnEmptyIdentifierAsAnEmptyMemberName) {
    EXPECT_EQ(WrittenText({{"", {{1}}}, {"f1", {}}}), R"([{"":[[1]]},{"f1":[]}])");
}

// Writing must not use up or alter what the object holds, so a second call has to give the same
// record. The map mixes filled, empty and missing sets with an empty name.
TEST(FaceDeltaWriter, GivesIdenticalTextWhenWritingTwice) {
    FaceDelta delta(ToHost(Entries{{"f1", {{5, -7}, {}}}, {"f2", {}}, {"", {{kMinId}}}}));
    const Oxel::ExtensionDataContent first = delta.AsExtensionDataContent();
    const Oxel::ExtensionDataContent second = delta.AsExtensionDataContent();
    // Both records are alive here, and the comparison is of the characters, not of the pointers.
    EXPECT_STREQ(first.Data().Value(), second.Data().Value());
    EXPECT_STREQ(first.TypeId().Value(), second.TypeId().Value());
}

TEST(FaceDeltaWriter, LeavesTheHeldMapUnchanged) {
    const Entries entries{{"f1", {{5, -7}, {}}}, {"f2", {}}};
    FaceDelta delta(ToHost(entries));
    // The record is dropped on purpose; only what the call does to the held map matters here.
    delta.AsExtensionDataContent();
    EXPECT_EQ(FromHost(delta.FaceDataIdToPersistentIdMap()), entries);
}

// Maps whose texts outgrow the writer's inline room, its first chunk and
// the chunks after it at every kind of place: between entries, inside a
// name, inside a set and at the edges of the runs of identifiers it writes
// at once; entries of one size, and entries that grow or shrink, so that
// the text's guess of its own size falls short or long. Each text must be
// the document writer's (WrittenText checks), and these only name the maps.
struct LargeMapCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only characters
    // that GoogleTest accepts there, with no spaces.
    const char* name;
    // A function rather than a finished map, so that the large maps are built when their test runs
    // and not when the suite is registered. The lambdas below capture nothing, which is what lets
    // them convert to this pointer.
    Entries (*entries)();
};

// GoogleTest prints the parameter through this operator; the name is enough to find the row.
std::ostream& operator<<(std::ostream& out, const LargeMapCase& row) { return out << row.name; }

// Identifiers of every digit count and sign, in turn.
int SpreadId(std::size_t k) {
    // Thirteen values, including the neighbours 9999999 and 10000000, where the digit count
    // changes.
    static const int kIds[] = {0,       7,        -7,        42,        999,    -1000, 123456,
                               9999999, 10000000, -99999999, 100000000, kMaxId, kMinId};
    // Each nudged towards zero, so that the ends of the range stay in it.
    const int id = kIds[k % (sizeof kIds / sizeof kIds[0])];
    // The nudge has a period of 3 and the table one of 13, so the pairs repeat only after 39
    // values of k.
    const int nudge = static_cast<int>(k % 3);
    // For k = 11 the upper end is nudged by 2 to 2147483645, and for k = 25 the lower end by 1 to
    // -2147483647, so neither overflows. Zero takes the second branch and gives 0, -1 or -2.
    return id < 0 ? id + nudge : id - nudge;
}

// Takes count successive values of SpreadId beginning at from, so that sets with different starts
// differ in text: SpreadSet(3, 0) is {0, 6, -5}. A count of 0 gives an empty set.
oxel_test::Set SpreadSet(std::size_t count, std::size_t from) {
    oxel_test::Set set;
    for (std::size_t k = 0; k < count; ++k) set.push_back(SpreadId(from + k));
    return set;
}

class FaceDeltaWriterLargeMaps : public testing::TestWithParam<LargeMapCase> {};

// The comparison with the document writer happens inside WrittenText. What remains to check here
// is that the row is large enough to be worth having.
TEST_P(FaceDeltaWriterLargeMaps, WritesWhatTheDocumentWriterWrites) {
    const Entries entries = GetParam().entries();
    const std::string text = WrittenText(entries);
    // Keeps a row from being cut down unnoticed to a map whose text is 4096 characters or fewer.
    EXPECT_GT(text.size(), std::size_t{4096});
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceDeltaWriterLargeMaps,
    testing::Values(
        LargeMapCase{"ManyEntriesOfOneSize",
                     [] {
                         Entries entries;
                         // The entries are only nearly of one size: the number in the name grows
                         // from one digit to four, and the ids vary in length. An empty set lies
                         // between the two filled ones.
                         for (std::size_t i = 0; i < 3000; ++i) {
                             entries.push_back({"face " + std::to_string(i), {SpreadSet(3, i), {}, SpreadSet(1, i)}});
                         }
                         return entries;
                     }},
        LargeMapCase{"AHundredEntriesOfOneSize",
                     [] {
                         Entries entries;
                         // The same idea with few entries, seven ids in each.
                         for (std::size_t i = 0; i < 100; ++i) {
                             entries.push_back({"face " + std::to_string(i), {SpreadSet(4, i), SpreadSet(3, i)}});
                         }
                         return entries;
                     }},
        LargeMapCase{"EntriesThatGrow",
                     [] {
                         Entries entries;
                         // The integer division gives entries 0 to 3 an empty set and entries 396
                         // to 399 a set of 99 ids, so a size guessed from the early entries falls
                         // far short.
                         for (std::size_t i = 0; i < 400; ++i) {
                             entries.push_back({"f" + std::to_string(i), {SpreadSet(i / 4, i)}});
                         }
                         return entries;
                     }},
        LargeMapCase{"EntriesThatShrink",
                     [] {
                         Entries entries;
                         // The reverse case: the first 20 entries have 40 ids each and the other
                         // 380 have one, so a guess from the early entries is far too long.
                         for (std::size_t i = 0; i < 400; ++i) {
                             entries.push_back({"f" + std::to_string(i), {SpreadSet(i < 20 ? 40 : 1, i)}});
                         }
                         return entries;
                     }},
        LargeMapCase{"OneLongSet",
                     [] {
                         // With a single entry and a single set, nearly all of the text's growth
                         // has to happen between ids.
                         return Entries{{"f", {SpreadSet(20000, 0)}}};
                     }},
        LargeMapCase{"SetsAtTheEdgesOfARun",
                     [] {
                         oxel_test::SetList sets;
                         // The sizes cycle through 30, 31, 32, 33 and 34, and each set starts one
                         // step further along the spread, so the ends of the sets keep shifting.
                         // The entry g after them shows that the long list is closed properly.
                         for (std::size_t j = 0; j < 600; ++j) sets.push_back(SpreadSet(30 + j % 5, j));
                         return Entries{{"f", sets}, {"g", {}}};
                     }},
        LargeMapCase{"ManyEmptySets",
                     [] {
                         // The parentheses ask for 3000 empty sets; braces could be taken as a
                         // list of elements. Here the text is almost all brackets and commas, with
                         // no ids to write until the entry g.
                         return Entries{{"f", oxel_test::SetList(3000)}, {"g", {{1}}}};
                     }},
        LargeMapCase{"LongNames",
                     [] {
                         Entries entries;
                         for (std::size_t i = 0; i < 40; ++i) {
                             // Name lengths run from 100 to 1543 in steps of 37, so room can run
                             // out at many different places inside a name. The changing letter
                             // keeps neighbouring names apart.
                             entries.push_back({std::string(100 + 37 * i, static_cast<char>('a' + i % 26)), {{1}}});
                         }
                         return entries;
                     }},
        LargeMapCase{"LongEscapedNames",
                     [] {
                         Entries entries;
                         for (std::size_t i = 0; i < 40; ++i) {
                             // Three characters that need escaping stand after a plain run of 100
                             // + 37 * i letters, so the place where the text becomes longer than
                             // the identifier moves from entry to entry. The letters after them
                             // show that plain copying resumes. Entry 0 has an empty set.
                             entries.push_back(
                                 {std::string(100 + 37 * i, 'a') + "\"\n\\" + std::string(i, 'b'), {SpreadSet(i, i)}});
                         }
                         return entries;
                     }}),
    [](const testing::TestParamInfo<LargeMapCase>& info) { return std::string(info.param.name); });

TEST(FaceDeltaMap, HoldsACopyOfTheCallersMap) {
    const Entries entries{{"f1", {{1, 2}}}, {"f2", {}}};
    Oxel::EditableDataIdToPersistentIdMap callers = ToHost(entries);
    FaceDelta delta(callers);

    // One change to an entry that the object also holds and one new entry, so that sharing would
    // show either way.
    oxel_test::SetEntry(callers, "f1", {{9}});
    oxel_test::SetEntry(callers, "f3", {{3}});

    // Different addresses rule out a kept reference; the two checks after it rule out shared
    // contents.
    EXPECT_NE(&delta.FaceDataIdToPersistentIdMap(), &callers);
    EXPECT_EQ(FromHost(delta.FaceDataIdToPersistentIdMap()), entries);
    EXPECT_STREQ(delta.AsExtensionDataContent().Data().Value(), R"([{"f1":[[1,2]]},{"f2":[]}])");
}

TEST(FaceDeltaMap, OutlivesTheCallersMap) {
    const Entries entries{{"f1", {{1, 2}}}, {"f2", {}}};
    // The optional lets the object be constructed inside the block and used after the caller's map
    // has been destroyed at its end.
    std::optional<FaceDelta> delta;
    {
        const Oxel::EditableDataIdToPersistentIdMap callers = ToHost(entries);
        delta.emplace(callers);
    }
    EXPECT_EQ(FromHost(delta->FaceDataIdToPersistentIdMap()), entries);
    EXPECT_STREQ(delta->AsExtensionDataContent().Data().Value(), R"([{"f1":[[1,2]]},{"f2":[]}])");
}

// The accessor must refer to the one held map. Equal addresses also mean that a reference kept
// from an earlier call still refers to the map that later calls give.
TEST(FaceDeltaMap, AccessorGivesTheSameMapEveryTime) {
    const FaceDelta delta(ToHost(Entries{{"f1", {{1}}}}));
    EXPECT_EQ(&delta.FaceDataIdToPersistentIdMap(), &delta.FaceDataIdToPersistentIdMap());
}

// A face data identifier and the member name the writer gives it, as it
// appears between the quotes.
struct EscapeCase {
    const char* name;
    // The raw bytes as the host map holds them.
    std::string identifier;
    // The expected characters in the data text, with the JSON backslashes doubled once more for
    // C++ where the row is not a raw string.
    std::string memberText;
};

std::ostream& operator<<(std::ostream& out, const EscapeCase& row) { return out << row.name; }

class FaceDeltaWriterEscaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(FaceDeltaWriterEscaping, WritesIdentifiersByTheJsonConventions) {
    const EscapeCase& row = GetParam();
    // The one set {1} is the same for each row, so a mismatch can only come from the name or the
    // text around it.
    EXPECT_EQ(WrittenText({{row.identifier, {{1}}}}), "[{\"" + row.memberText + "\":[[1]]}]");
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, FaceDeltaWriterEscaping,
    testing::Values(EscapeCase{"Plain", "face_12-a.b", "face_12-a.b"}, EscapeCase{"QuotationMark", "a\"b", "a\\\"b"},
                    EscapeCase{"Backslash", "a\\b", "a\\\\b"}, EscapeCase{"SolidusStaysRaw", "a/b", "a/b"},
                    EscapeCase{"Backspace", "a\bb", "a\\bb"}, EscapeCase{"Tab", "a\tb", "a\\tb"},
                    EscapeCase{"LineFeed", "a\nb", "a\\nb"}, EscapeCase{"FormFeed", "a\fb", "a\\fb"},
                    EscapeCase{"CarriageReturn", "a\rb", "a\\rb"},
                    EscapeCase{"ControlU0001",
                               "a\x01"
                               "b",
                               "a\\u0001b"},
                    EscapeCase{"VerticalTabHasNoShortForm", "a\vb", "a\\u000bb"},
                    EscapeCase{"ControlU001BLowerCaseHex", "\x1b", "\\u001b"},
                    EscapeCase{"ControlU001F", "\x1f", "\\u001f"},
                    EscapeCase{"DeleteStaysRaw",
                               "a\x7f"
                               "b",
                               "a\x7f"
                               "b"},
                    EscapeCase{"TwoByteStaysRaw", "caf\xC3\xA9", "caf\xC3\xA9"},
                    EscapeCase{"ThreeByteStaysRaw",
                               "\xE2\x82\xAC"
                               "1",
                               "\xE2\x82\xAC"
                               "1"},
                    EscapeCase{"FourByteStaysRaw", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                    EscapeCase{"LastCodePointStaysRaw", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                    EscapeCase{"U2028StaysRaw", "\xE2\x80\xA8", "\xE2\x80\xA8"},
                    EscapeCase{"MixedEscapes", "\"\\\n\xC3\xA9\t", "\\\"\\\\\\n\xC3\xA9\\t"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

}  // namespace
