// What the reader makes of each shape a data text can take, level by level:
// the writer's own layout, the foreign shapes it reads anyway, those it
// skips and those that end the reading.
#include "FaceDeltaReaderCase.h"

#include <oxel_test/AssertCallExpectation.h>
#include <oxel_test/RepeatedText.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using oxel_test::Entries;
using oxel_test::ReadCounted;
using oxel_test::ReaderCase;
using oxel_test::Repeated;

// Feeds the reader one data text per table row and checks both the entries it produces and how
// often it consults the assertion switch, the number that closes each row. The six fixtures are
// empty and differ only in name, so that each nesting level, from the whole text down to a single
// identifier, gets a table of its own. Rows share nothing and may run in any order. The two plain
// tests at the end cover what a row cannot express: the record's type id, and the text written
// back after a read.
class FaceDeltaReaderText : public testing::TestWithParam<ReaderCase> {};
class FaceDeltaReaderRoot : public testing::TestWithParam<ReaderCase> {};
class FaceDeltaReaderElement : public testing::TestWithParam<ReaderCase> {};
class FaceDeltaReaderSetList : public testing::TestWithParam<ReaderCase> {};
class FaceDeltaReaderSet : public testing::TestWithParam<ReaderCase> {};
class FaceDeltaReaderIdentifier : public testing::TestWithParam<ReaderCase> {};

// Every suite runs the same check; only the table bound to it differs. Separate suites let row
// names such as "Null" and "String" recur from level to level, since GoogleTest needs them unique
// only within one suite's instantiation.
TEST_P(FaceDeltaReaderText, ReadsEntriesAndConsultsTheSwitch) { oxel_test::ExpectRead(GetParam()); }
TEST_P(FaceDeltaReaderRoot, ReadsEntriesAndConsultsTheSwitch) { oxel_test::ExpectRead(GetParam()); }
TEST_P(FaceDeltaReaderElement, ReadsEntriesAndConsultsTheSwitch) { oxel_test::ExpectRead(GetParam()); }
TEST_P(FaceDeltaReaderSetList, ReadsEntriesAndConsultsTheSwitch) { oxel_test::ExpectRead(GetParam()); }
TEST_P(FaceDeltaReaderSet, ReadsEntriesAndConsultsTheSwitch) { oxel_test::ExpectRead(GetParam()); }
TEST_P(FaceDeltaReaderIdentifier, ReadsEntriesAndConsultsTheSwitch) { oxel_test::ExpectRead(GetParam()); }

// Whether the text is JSON at all. A text that is not is dropped whole,
// even where it begins with a complete entry.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceDeltaReaderText,
    testing::Values(ReaderCase{"Empty", "", {}, 1}, ReaderCase{"WhitespaceOnly", " \t\r\n", {}, 1},
                    ReaderCase{"NotJson", "f1:5,-7", {}, 1}, ReaderCase{"Comment", R"(/* c */[{"a":[[1]]}])", {}, 1},
                    ReaderCase{"LineComment", "[{\"a\":[[1]]}]// c", {}, 1},
                    ReaderCase{"TrailingCharacter", R"([{"a":[[1]]}]x)", {}, 1},
                    // Texts one byte away from the writer's: the byte that
                    // differs is the one that makes them no JSON.
                    ReaderCase{"EmptyMapTextWithItsLastByteWrong", "nulx", {}, 1},
                    ReaderCase{"SetEndedByABrace", R"([{"a":[[1}]}])", {}, 1},
                    ReaderCase{"TwoValues", R"([{"a":[[1]]}] [])", {}, 1},
                    ReaderCase{"CutAfterAnEntry", R"([{"a":[[1]]},{"b":[[2)", {}, 1},
                    ReaderCase{"InvalidUtf8InAName", "[{\"a\xFF\":[[1]]}]", {}, 1},
                    ReaderCase{"SurroundingWhitespace", " \t\r\n[{\"a\":[[1]]}]\n\r\t ", {{"a", {{1}}}}, 0},
                    ReaderCase{"ByteOrderMark", "\xEF\xBB\xBF[{\"a\":[[1]]}]", {{"a", {{1}}}}, 0}),
    oxel_test::ReaderCaseName);

// An object at the root is read like an array of its values, taken in name order: "x" comes before
// "y", so entry "a" precedes "b" although the text has them the other way round. In ObjectOfArrays
// both values are arrays, which are no entries, hence two consultations. Null and the empty
// containers count as an empty map without a consultation, while any other scalar costs one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceDeltaReaderRoot,
    testing::Values(
        ReaderCase{"WriterLayout", R"([{"f1":[[5,-7],[]]},{"f2":[]}])", {{"f1", {{5, -7}, {}}}, {"f2", {}}}, 0},
        ReaderCase{"Null", "null", {}, 0}, ReaderCase{"EmptyArray", "[]", {}, 0},
        ReaderCase{"EmptyObject", "{}", {}, 0}, ReaderCase{"ObjectOfArrays", R"({"x":[[1]],"y":[]})", {}, 2},
        ReaderCase{
            "ObjectOfEntriesInNameOrder", R"({"y":{"b":[[2]]},"x":{"a":[[1]]}})", {{"a", {{1}}}, {"b", {{2}}}}, 0},
        ReaderCase{"String", R"("f1")", {}, 1}, ReaderCase{"Number", "7", {}, 1}, ReaderCase{"Boolean", "true", {}, 1}),
    oxel_test::ReaderCaseName);

// A wrong element costs one consultation, but its kind decides what follows: an array or an empty
// object is skipped and reading goes on, whereas a scalar, null included, ends the reading and
// keeps the entries found so far. An object with several members becomes one entry: the lowest
// name is the key, and the sets of all members follow in name order, so "b":[[2]] with "a":[[1]]
// gives "a" with {1}, {2}. Names compare as unsigned bytes, which puts "z" (0x7A) before 0xC3; a
// signed comparison would swap them.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceDeltaReaderElement,
    testing::Values(
        ReaderCase{"ArraySkipped", R"([[1],{"a":[[1]]}])", {{"a", {{1}}}}, 1},
        ReaderCase{"ArraysSkippedEachTime", R"([[],{"a":[[1]]},[{"b":[[2]]}],{"c":[]}])", {{"a", {{1}}}, {"c", {}}}, 2},
        ReaderCase{"NumberEndsReading", R"([{"a":[[1]]},7,{"b":[[2]]}])", {{"a", {{1}}}}, 1},
        ReaderCase{"NullEndsReading", R"([{"a":[[1]]},null,{"b":[[2]]}])", {{"a", {{1}}}}, 1},
        ReaderCase{"StringEndsReading", R"([{"a":[[1]]},"b",{"b":[[2]]}])", {{"a", {{1}}}}, 1},
        ReaderCase{"BooleanEndsReading", R"([{"a":[[1]]},false,{"b":[[2]]}])", {{"a", {{1}}}}, 1},
        ReaderCase{"FirstElementEndsReading", R"([7,{"a":[[1]]}])", {}, 1},
        // An empty object has no name to be stored under; it must not pose
        // as the entry whose identifier is empty.
        ReaderCase{"EmptyObjectSkipped", R"([{"a":[[1]]},{},{"b":[[2]]}])", {{"a", {{1}}}, {"b", {{2}}}}, 1},
        ReaderCase{"EmptyObjectAlone", "[{}]", {}, 1}, ReaderCase{"EmptyName", R"([{"":[[1]]}])", {{"", {{1}}}}, 0},
        ReaderCase{"FirstNameIsTheKeyAllValuesAreSets", R"([{"b":[[2]],"a":[[1]]}])", {{"a", {{1}, {2}}}}, 0},
        ReaderCase{"PrefixNameComesFirst", R"([{"ab":[[2]],"a":[[1]]}])", {{"a", {{1}, {2}}}}, 0},
        ReaderCase{"NamesComparedAsUnsignedBytes", "[{\"\xC3\xA9\":[[2]],\"z\":[[1]]}]", {{"z", {{1}, {2}}}}, 0},
        ReaderCase{"RepeatedMemberLastWins", R"([{"a":[[1]],"a":[[2]]}])", {{"a", {{2}}}}, 0},
        // Members reordered where the buffer's identifiers, or its sets,
        // have filled a first block.
        ReaderCase{"ReorderedAfterManyIds",
                   R"([{"k":[[)" + Repeated("0,", 16383) + R"(0]]},{"b":[[2]],"a":[[1]]}])",
                   {{"k", {std::vector<int>(16384, 0)}}, {"a", {{1}, {2}}}},
                   0},
        ReaderCase{"ReorderedAfterManySets",
                   R"([{"k":[)" + Repeated("[],", 8191) + R"([]]},{"b":[[2]],"a":[[1]]}])",
                   {{"k", std::vector<std::vector<int>>(8192)}, {"a", {{1}, {2}}}},
                   0},
        // The stand-in host replaces a key's value where it stands.
        ReaderCase{
            "RepeatedKeyReplacedInPlace", R"([{"a":[[1]]},{"b":[[2]]},{"a":[[3]]}])", {{"a", {{3}}}, {"b", {{2}}}}, 0},
        ReaderCase{"EscapedNulCutsTheName", R"([{"a\u0000b":[[1]]}])", {{"a", {{1}}}}, 0},
        ReaderCase{"NameCutAtNulMeetsItsPrefix", R"([{"a\u0000b":[[1]]},{"a":[[2]]}])", {{"a", {{2}}}}, 0},
        ReaderCase{"EscapesInNamesDecoded",
                   R"([{"q\"\\\n\u00e9\ud83d\ude00":[]}])",
                   {{"q\"\\\n\xC3\xA9\xF0\x9F\x98\x80", {}}},
                   0}),
    oxel_test::ReaderCaseName);

// A bare number stands for a set of one, so [1,2] gives {1}, {2} and 5 gives {5}. Null and empty
// containers give an entry with no sets, at no cost. A string or boolean instead leaves one empty
// set and costs a consultation, so the expected {{}} and {} are different results.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceDeltaReaderSetList,
    testing::Values(ReaderCase{"ArrayOfArrays", R"([{"a":[[1,2],[3]]}])", {{"a", {{1, 2}, {3}}}}, 0},
                    ReaderCase{"ArrayOfNumbers", R"([{"a":[1,2]}])", {{"a", {{1}, {2}}}}, 0},
                    ReaderCase{"NumberAlone", R"([{"a":5}])", {{"a", {{5}}}}, 0},
                    ReaderCase{"ObjectInNameOrder", R"([{"a":{"y":[2],"x":[1]}}])", {{"a", {{1}, {2}}}}, 0},
                    ReaderCase{"EmptyObject", R"([{"a":{}}])", {{"a", {}}}, 0},
                    ReaderCase{"Null", R"([{"a":null}])", {{"a", {}}}, 0},
                    ReaderCase{"EmptyArray", R"([{"a":[]}])", {{"a", {}}}, 0},
                    ReaderCase{"String", R"([{"a":"s"}])", {{"a", {{}}}}, 1},
                    ReaderCase{"Boolean", R"([{"a":true}])", {{"a", {{}}}}, 1}),
    oxel_test::ReaderCaseName);

// A value that cannot be a set still leaves an empty one, so the sets after it keep their index.
// Null does this silently; a string or boolean consults the switch once. In the row nested too
// deep, the first set holds one inner array and the second two, which makes three consultations
// and two empty sets.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceDeltaReaderSet,
    testing::Values(ReaderCase{"EmptySetsKeepTheirPlace", R"([{"a":[[],[1],[],[2]]}])", {{"a", {{}, {1}, {}, {2}}}}, 0},
                    ReaderCase{"DuplicateIdsKept", R"([{"a":[[3,1,3,1]]}])", {{"a", {{3, 1, 3, 1}}}}, 0},
                    ReaderCase{"Null", R"([{"a":[null,[1]]}])", {{"a", {{}, {1}}}}, 0},
                    ReaderCase{"ObjectInNameOrder", R"([{"a":[{"y":2,"x":1}]}])", {{"a", {{1, 2}}}}, 0},
                    ReaderCase{"String", R"([{"a":["s",[1]]}])", {{"a", {{}, {1}}}}, 1},
                    ReaderCase{"Boolean", R"([{"a":[false,[1]]}])", {{"a", {{}, {1}}}}, 1},
                    // One level too many: every inner array is a wrong identifier.
                    ReaderCase{"NestedOneLevelTooDeep", R"([{"a":[[[1]],[[2],[3]]]}])", {{"a", {{}, {}}}}, 3}),
    oxel_test::ReaderCaseName);

// Unlike a wrong set, a wrong identifier leaves no gap: the ids after it close up. Null is wrong
// here too, though the levels above accept it, so "s", true and null make three consultations
// while 2.9 is cut to 2 without one. A container is skipped whole for a single consultation,
// whatever it holds: [1] and {"x":2} cost two together.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceDeltaReaderIdentifier,
    testing::Values(ReaderCase{"WrongKindsSkipped", R"([{"a":[[1,"s",2.9,true,null]]}])", {{"a", {{1, 2}}}}, 3},
                    ReaderCase{"ArrayAndObjectSkipped", R"([{"a":[[[1],{"x":2},3]]}])", {{"a", {{3}}}}, 2},
                    ReaderCase{"EmptyContainersSkipped", R"([{"a":[[[],{},4]]}])", {{"a", {{4}}}}, 2},
                    ReaderCase{"SkippingGoesOnAcrossEntries",
                               R"([{"a":[["x"]]},{"b":[[false,2]]}])",
                               {{"a", {{}}}, {"b", {{2}}}},
                               2}),
    oxel_test::ReaderCaseName);

TEST(FaceDeltaReader, IgnoresTheRecordsTypeId) {
    const std::string data = R"([{"f1":[[5,-7],[]]},{"f2":[]}])";
    const Entries expected{{"f1", {{5, -7}, {}}}, {"f2", {}}};
    for (const char* typeId :
         {"", "not a type id", "00000000-0000-0000-0000-000000000000", oxel_test::kFaceDeltaTypeId}) {
        SCOPED_TRACE(typeId);
        // Builds the record explicitly because the overload taking only a text always supplies
        // kFaceDeltaTypeId, which would leave the other ids untested.
        const oxel_test::ReadOutcome outcome = ReadCounted(oxel_test::Record(data, typeId));
        EXPECT_EQ(outcome.entries, expected);
        EXPECT_TRUE(oxel_test::AssertCallsAre(outcome.assertCalls, 0));
    }
}

// Follows one text through the foreign shapes of several levels at once. The root object's only
// value, under "r", is the entry; "a" sorts before "b" and becomes the key. Its list gives {1}
// and, for "s", an empty set; then "b", an object, adds x as {1} and y as {2}. Written out, that
// is [[1],[],[1],[2]], with no trace of the names "r", "b", "x" and "y".
TEST(FaceDeltaReader, WritesWhatItReadInTheWritersLayout) {
    oxel_test::FaceDelta delta(oxel_test::Record(R"({"r":{"b":{"y":[2],"x":1},"a":[[1],"s"]}})"));
    EXPECT_STREQ(delta.AsExtensionDataContent().Data().Value(), R"([{"a":[[1],[],[1],[2]]}])");
}

}  // namespace
