// The writer's data text, byte for byte: the layout of the face delta
// payload and the escaping of face data identifiers.
#include "FaceDeltaRecords.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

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

constexpr int kMinId = std::numeric_limits<int>::min();
constexpr int kMaxId = std::numeric_limits<int>::max();

TEST(FaceDeltaWriter, WritesTheWorkedExample) {
    EXPECT_EQ(WrittenText({{"f1", {{5, -7}, {}}}, {"f2", {}}}), R"([{"f1":[[5,-7],[]]},{"f2":[]}])");
}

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

TEST(FaceDeltaWriter, WritesAnEntryWithoutSetsAsAnEmptyArray) {
    EXPECT_EQ(WrittenText({{"f1", {}}}), R"([{"f1":[]}])");
}

TEST(FaceDeltaWriter, KeepsNeighboursOfEmptySetsInPlace) {
    EXPECT_EQ(WrittenText({{"f1", {{}, {1}, {}, {}, {2, 3}, {}}}}), R"([{"f1":[[],[1],[],[],[2,3],[]]}])");
}

TEST(FaceDeltaWriter, WritesTheWholeIntRange) {
    EXPECT_EQ(WrittenText({{"f1", {{kMinId, kMaxId, -1, 0, 1}, {kMinId}}}}),
              R"([{"f1":[[-2147483648,2147483647,-1,0,1],[-2147483648]]}])");
}

TEST(FaceDeltaWriter, KeepsIdsInSetOrderWithDuplicates) {
    EXPECT_EQ(WrittenText({{"f1", {{3, 1, 3, 2, 1}}}}), R"([{"f1":[[3,1,3,2,1]]}])");
}

TEST(FaceDeltaWriter, KeepsIndexOrderRatherThanSorting) {
    EXPECT_EQ(WrittenText({{"zeta", {{1}}}, {"alpha", {{2}}}, {"mid", {}}, {"Alpha", {{3}}}}),
              R"([{"zeta":[[1]]},{"alpha":[[2]]},{"mid":[]},{"Alpha":[[3]]}])");
}

TEST(FaceDeltaWriter, WritesAnEmptyIdentifierAsAnEmptyMemberName) {
    EXPECT_EQ(WrittenText({{"", {{1}}}, {"f1", {}}}), R"([{"":[[1]]},{"f1":[]}])");
}

TEST(FaceDeltaWriter, GivesIdenticalTextWhenWritingTwice) {
    FaceDelta delta(ToHost(Entries{{"f1", {{5, -7}, {}}}, {"f2", {}}, {"", {{kMinId}}}}));
    const Oxel::ExtensionDataContent first = delta.AsExtensionDataContent();
    const Oxel::ExtensionDataContent second = delta.AsExtensionDataContent();
    EXPECT_STREQ(first.Data().Value(), second.Data().Value());
    EXPECT_STREQ(first.TypeId().Value(), second.TypeId().Value());
}

TEST(FaceDeltaWriter, LeavesTheHeldMapUnchanged) {
    const Entries entries{{"f1", {{5, -7}, {}}}, {"f2", {}}};
    FaceDelta delta(ToHost(entries));
    delta.AsExtensionDataContent();
    EXPECT_EQ(FromHost(delta.FaceDataIdToPersistentIdMap()), entries);
}

TEST(FaceDeltaMap, HoldsACopyOfTheCallersMap) {
    const Entries entries{{"f1", {{1, 2}}}, {"f2", {}}};
    Oxel::EditableDataIdToPersistentIdMap callers = ToHost(entries);
    FaceDelta delta(callers);

    oxel_test::SetEntry(callers, "f1", {{9}});
    oxel_test::SetEntry(callers, "f3", {{3}});

    EXPECT_NE(&delta.FaceDataIdToPersistentIdMap(), &callers);
    EXPECT_EQ(FromHost(delta.FaceDataIdToPersistentIdMap()), entries);
    EXPECT_STREQ(delta.AsExtensionDataContent().Data().Value(), R"([{"f1":[[1,2]]},{"f2":[]}])");
}

TEST(FaceDeltaMap, OutlivesTheCallersMap) {
    const Entries entries{{"f1", {{1, 2}}}, {"f2", {}}};
    std::optional<FaceDelta> delta;
    {
        const Oxel::EditableDataIdToPersistentIdMap callers = ToHost(entries);
        delta.emplace(callers);
    }
    EXPECT_EQ(FromHost(delta->FaceDataIdToPersistentIdMap()), entries);
    EXPECT_STREQ(delta->AsExtensionDataContent().Data().Value(), R"([{"f1":[[1,2]]},{"f2":[]}])");
}

TEST(FaceDeltaMap, AccessorGivesTheSameMapEveryTime) {
    const FaceDelta delta(ToHost(Entries{{"f1", {{1}}}}));
    EXPECT_EQ(&delta.FaceDataIdToPersistentIdMap(), &delta.FaceDataIdToPersistentIdMap());
}

// A face data identifier and the member name the writer gives it, as it
// appears between the quotes.
struct EscapeCase {
    const char* name;
    std::string identifier;
    std::string memberText;
};

std::ostream& operator<<(std::ostream& out, const EscapeCase& row) { return out << row.name; }

class FaceDeltaWriterEscaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(FaceDeltaWriterEscaping, WritesIdentifiersByTheJsonConventions) {
    const EscapeCase& row = GetParam();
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
