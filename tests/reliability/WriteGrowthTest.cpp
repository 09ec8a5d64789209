// The face delta writer's heap grows with its text: over the number of
// entries, of identifiers in a set and the length of a name, at sizes four
// times apart, the allocations it makes beyond the host's own calls stay
// logarithmic in the text (its text grows by chunks that double), and the
// most it holds at once stays about twice the text (the chunks are freed as
// they are joined, and the joined text is freed once the host has its copy).
#include "WriteCost.h"

#include <oxel_test/CountingAllocator.h>
#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>

namespace {

using oxel_test::Entries;

// Chunks of an eighth of the text so far come about six to a doubling; then
// the list of chunks, the joined text, and a few for a name the JSON
// library escapes.
constexpr double kAllocationsPerDoubling = 6;
constexpr std::size_t kFixedAllocations = 16;
// The joined text beside the host's copy of it, or the chunks beside the
// joined text and the room left in the last chunk (an eighth at most).
constexpr double kPeakPerTextByte = 2.2;
// A name that needs escapes is escaped by the JSON library, from a copy of
// its own into a string of its own, beside the host's copy of the name.
constexpr double kEscapedPeakPerTextByte = 2.8;
constexpr std::size_t kSlack = 16 * 1024;

struct WriteDimension {
    const char* name;
    Entries (*entries)(std::size_t n);
    std::size_t n;
    double peakPerTextByte = kPeakPerTextByte;
};

void PrintTo(const WriteDimension& dimension, std::ostream* out) { *out << dimension.name; }

const WriteDimension kDimensions[] = {
    {"Entries",
     [](std::size_t n) {
         Entries entries;
         for (std::size_t i = 0; i < n; ++i) entries.push_back({"face " + std::to_string(i), {{1, -2}, {3}}});
         return entries;
     },
     5000},
    // The first entries fill the inline room, the rest are far smaller:
    // the text's guess of its size from the first ones is too long.
    {"EntriesSmallerThanTheFirst",
     [](std::size_t n) {
         Entries entries;
         for (std::size_t i = 0; i < 16; ++i)
             entries.push_back({"first " + std::to_string(i), {oxel_test::Set(20, 7)}});
         for (std::size_t i = 0; i < n; ++i) entries.push_back({std::to_string(i), {}});
         return entries;
     },
     1000},
    {"IdentifiersInASet",
     [](std::size_t n) {
         return Entries{{"f", {oxel_test::Set(n, -1234567)}}};
     },
     30000},
    {"SetsOfAnEntry",
     [](std::size_t n) {
         return Entries{{"f", oxel_test::SetList(n, oxel_test::Set{7})}};
     },
     60000},
    {"NameLength",
     [](std::size_t n) {
         return Entries{{std::string(n, 'n'), {{1}}}};
     },
     250000},
    {"EscapedNameLength",
     [](std::size_t n) {
         return Entries{{std::string(n, '\n'), {{1}}}};
     },
     120000, kEscapedPeakPerTextByte},
};

class WriteGrowth : public ::testing::TestWithParam<WriteDimension> {
protected:
    void SetUp() override {
        if (!oxel_test::LibraryAllocationsAreCounted()) {
            GTEST_SKIP() << "the libraries do not allocate through this program's operator new on this platform";
        }
    }
};

using Written = oxel_test::WriteCost;

Written Write(const Entries& entries) { return oxel_test::WriteCostOf(entries); }

TEST_P(WriteGrowth, AllocationsStayLogarithmicAndThePeakAboutTwiceTheText) {
    const WriteDimension& dimension = GetParam();
    for (const std::size_t n : {dimension.n, 4 * dimension.n}) {
        const Written written = Write(dimension.entries(n));
        const double text = static_cast<double>(written.textBytes);
        const std::size_t ours = written.ours.allocations - written.host.allocations;
        EXPECT_LE(static_cast<double>(ours), kAllocationsPerDoubling * std::log2(text) + kFixedAllocations)
            << ours << " allocations beyond the host's " << written.host.allocations << " for a text of "
            << written.textBytes << " bytes, n = " << n;
        const std::size_t peak = written.ours.peak - std::min(written.ours.peak, written.setsPeak);
        EXPECT_LE(static_cast<double>(peak), dimension.peakPerTextByte * text + kSlack)
            << "peak " << peak << " bytes beyond the host's copy of the sets, " << peak / text << " x text of "
            << written.textBytes << " bytes, n = " << n;
    }
}

// A record of entries of one size, about 10 KiB of text, is written in one
// piece: beyond the host's calls, one allocation for the text (and one for
// the list of its chunks), none for chunks after it or a join.
TEST_F(WriteGrowth, WritesTenKiBOfEntriesOfOneSizeInOnePiece) {
    Entries entries;
    for (std::size_t i = 0; i < 150; ++i) {
        entries.push_back(
            {"face " + std::to_string(i),
             {{1000000 + static_cast<int>(i), 7, 8, 9, 10}, {-2, 3, 5, 1234567}, {1234567, -7654321, 42}}});
    }
    const Written written = Write(entries);
    ASSERT_GT(written.textBytes, std::size_t{8192}) << "more than the inline room and a smallest chunk";
    EXPECT_LE(written.ours.allocations - written.host.allocations, std::size_t{2});
}

INSTANTIATE_TEST_SUITE_P(Dimensions, WriteGrowth, ::testing::ValuesIn(kDimensions),
                         [](const ::testing::TestParamInfo<WriteDimension>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
