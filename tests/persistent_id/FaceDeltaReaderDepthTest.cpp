// Foreign data texts may nest without limit. The reader refuses any text
// deeper than the payload bound as malformed, and however deep the text,
// construction returns normally, without exhausting the stack.
#include "FaceDeltaRecords.h"

#include "payload/PayloadLimits.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

using oxel_test::Entries;
using oxel_test::ReadCounted;
using oxel_test::ReadOutcome;

constexpr std::size_t kBound = Oxel::Payload::kMaxPayloadDepth;
constexpr std::size_t kMillion = 1000000;

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// A valid entry "a" whose one set holds a single array nested so that the
// whole text is `depth` levels deep. The writer's layout takes four levels.
std::string EntryNestedTo(std::size_t depth) {
    const std::size_t extra = depth - 4;
    return R"([{"a":[[)" + Repeated("[", extra) + Repeated("]", extra) + "]]}]";
}

std::string ArraysNestedTo(std::size_t depth) { return Repeated("[", depth) + Repeated("]", depth); }

std::string ObjectsNestedTo(std::size_t depth) {
    return Repeated(R"({"a":)", depth) + "1" + Repeated("}", depth);
}

TEST(FaceDeltaReaderDepth, ReadsATextAtTheBound) {
    // The over-deep array is an identifier candidate of the wrong kind.
    const ReadOutcome outcome = ReadCounted(EntryNestedTo(kBound));
    EXPECT_EQ(outcome.entries, (Entries{{"a", {{}}}}));
    EXPECT_EQ(outcome.assertCalls, 1u);
}

TEST(FaceDeltaReaderDepth, RefusesATextOneLevelBeyondTheBound) {
    const ReadOutcome outcome = ReadCounted(EntryNestedTo(kBound + 1));
    EXPECT_EQ(outcome.entries, Entries{});
    EXPECT_EQ(outcome.assertCalls, 1u);
}

TEST(FaceDeltaReaderDepth, RefusesTheWholeTextNotOnlyTheDeepPart) {
    const ReadOutcome outcome = ReadCounted(R"([{"b":[[1]]},)" + ArraysNestedTo(kBound) + "]");
    EXPECT_EQ(outcome.entries, Entries{});
    EXPECT_EQ(outcome.assertCalls, 1u);
}

struct DeepCase {
    const char* name;
    std::string data;
};

// The texts run to megabytes; the name and the length are enough.
std::ostream& operator<<(std::ostream& out, const DeepCase& row) {
    return out << row.name << " (" << row.data.size() << " characters)";
}

class FaceDeltaReaderVeryDeep : public testing::TestWithParam<DeepCase> {};

TEST_P(FaceDeltaReaderVeryDeep, ConstructsWithAnEmptyMap) {
    const ReadOutcome outcome = ReadCounted(GetParam().data);
    EXPECT_EQ(outcome.entries, Entries{});
    EXPECT_EQ(outcome.assertCalls, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    MillionLevels, FaceDeltaReaderVeryDeep,
    testing::Values(DeepCase{"Arrays", ArraysNestedTo(kMillion)},
                    DeepCase{"Objects", ObjectsNestedTo(kMillion)},
                    DeepCase{"ArraysNeverClosed", Repeated("[", kMillion)},
                    DeepCase{"ObjectsNeverClosed", Repeated(R"({"a":)", kMillion)},
                    DeepCase{"ArraysCutWhileClosing", ArraysNestedTo(kMillion).substr(0, kMillion + kMillion / 2)},
                    DeepCase{"ObjectsCutWhileClosing", ObjectsNestedTo(kMillion).substr(0, 5 * kMillion + kMillion / 2)},
                    DeepCase{"EntryThenArrays", R"([{"a":[[1]]},)" + ArraysNestedTo(kMillion) + "]"}),
    [](const testing::TestParamInfo<DeepCase>& info) { return std::string(info.param.name); });

}  // namespace
