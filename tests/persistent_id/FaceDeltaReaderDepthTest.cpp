// Foreign data texts may nest without limit, and depth plays no part in how
// they are read: whatever lies deeper than an identifier is skipped as one
// wrong candidate, a deep element array as one skipped element, and the
// same text reads the same at five levels as at a million.
#include "FaceDeltaRecords.h"

#include <oxel_test/AssertCallExpectation.h>
#include <oxel_test/RepeatedText.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace {

using oxel_test::Entries;
using oxel_test::ReadCounted;
using oxel_test::ReadOutcome;
using oxel_test::Repeated;

std::string Arrays(std::size_t depth) { return Repeated("[", depth) + Repeated("]", depth); }

struct DepthCase {
    const char* name;
    // The text with its deep part `depth` levels deep.
    std::function<std::string(std::size_t depth)> text;
    Entries entries;
    std::size_t assertCalls;
};

std::ostream& operator<<(std::ostream& out, const DepthCase& row) { return out << row.name; }

class FaceDeltaReaderAtAnyDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(FaceDeltaReaderAtAnyDepth, ReadsTheSameAtEveryDepth) {
    const DepthCase& row = GetParam();
    for (const std::size_t depth : {5u, 128u, 129u, 4096u, 1000000u}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        const ReadOutcome outcome = ReadCounted(row.text(depth));
        EXPECT_EQ(outcome.entries, row.entries);
        EXPECT_TRUE(oxel_test::AssertCallsAre(outcome.assertCalls, row.assertCalls));
    }
}

INSTANTIATE_TEST_SUITE_P(Nesting, FaceDeltaReaderAtAnyDepth,
                         testing::Values(
                             // The one set holds 1 and an array: one wrong candidate.
                             DepthCase{"ArraysInsideAnEntrysSet",
                                       [](std::size_t d) { return R"([{"a":[[1,)" + Arrays(d) + "]]}]"; },
                                       {{"a", {{1}}}},
                                       1},
                             DepthCase{"ObjectsInsideAnEntrysSet",
                                       [](std::size_t d) {
                                           return R"([{"a":[[1,)" + Repeated(R"({"x":)", d) + "2" + Repeated("}", d) +
                                                  "]]}]";
                                       },
                                       {{"a", {{1}}}},
                                       1},
                             // The root's one element is an array: skipped.
                             DepthCase{"ArraysAsTheOnlyElement", [](std::size_t d) { return Arrays(d); }, {}, 1},
                             DepthCase{"EntryThenDeepElement",
                                       [](std::size_t d) { return R"([{"k":[[1]]},)" + Arrays(d) + R"(,{"m":[]}])"; },
                                       {{"k", {{1}}}, {"m", {}}},
                                       1},
                             // Element "a", set list {"a":...}, set {"a":...}: the candidate
                             // below is an object, skipped.
                             DepthCase{"ObjectsFromTheRoot",
                                       [](std::size_t d) { return Repeated(R"({"a":)", d) + "1" + Repeated("}", d); },
                                       {{"a", {{}}}},
                                       1},
                             // Element {"a":...}, set list [...], set {"a":...}: the candidate
                             // below is an array, skipped.
                             DepthCase{"ArraysAndObjectsAlternating",
                                       [](std::size_t d) { return Repeated(R"([{"a":)", d) + "1" + Repeated("}]", d); },
                                       {{"a", {{}}}},
                                       1},
                             // Skipped values are passed over whole, their names and
                             // strings included, and the reading goes on after them.
                             DepthCase{"DeepValueBesideTheSetsOfTheNextMember",
                                       [](std::size_t d) { return R"([{"a":[[1],)" + Arrays(d) + R"(],"b":[[2]]}])"; },
                                       {{"a", {{1}, {}, {2}}}},
                                       1}),
                         [](const testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

// However deep the text, it must still be JSON as a whole.
TEST(FaceDeltaReaderAtAnyDepth, DropsAWholeTextThatIsCutInsideItsDeepPart) {
    const std::string text = R"([{"k":[[1]]},)" + Arrays(1000000) + "]";
    for (const std::size_t cut : {text.size() - 1, text.size() - 2, text.size() / 2}) {
        SCOPED_TRACE(cut);
        const ReadOutcome outcome = ReadCounted(text.substr(0, cut));
        EXPECT_EQ(outcome.entries, Entries{});
        EXPECT_TRUE(oxel_test::AssertCallsAre(outcome.assertCalls, 1));
    }
}

}  // namespace
