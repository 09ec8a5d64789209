// The face delta writer's heap, held to what its text's design promises
// (payload/CompactText.h) rather than to a loose logarithm: past the
// inline room the text grows in chunks of at least an eighth of what is
// written, so a text of T bytes whose first chunk ends at F takes at most
// about log(T / F) / log(9 / 8) chunks after it, beside the list of chunks,
// which doubles, and one join; a text no larger than its first guess takes
// one chunk and no join; and at its peak the write holds the text about
// once, with the chunks' unused room and a copy of the last entry's name
// only while that entry is written.
#include "WriteCost.h"

#include <oxel_test/CountingAllocator.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

using oxel_test::Entries;

// The text's inline room, its smallest chunk and the most a guess from its
// pieces makes the first chunk take.
constexpr double kInlineBytes = 2048;
constexpr double kSmallestChunkBytes = 4096;
constexpr std::size_t kMostGuessedBytes = 16 * 1024;
// Each chunk is an eighth of what is written before it.
constexpr double kGrowth = 1.125;

struct Written {
    std::size_t textBytes;
    long long allocations;  // beyond the host's own calls of the write, which may be more
    std::size_t peak;       // beyond the host's copies of the sets
};

// One write of `entries`, beyond the host's own part of it.
Written Write(const Entries& entries) {
    const oxel_test::WriteCost cost = oxel_test::WriteCostOf(entries);
    return Written{cost.textBytes,
                   static_cast<long long>(cost.ours.allocations) - static_cast<long long>(cost.host.allocations),
                   cost.ours.peak - std::min(cost.ours.peak, cost.setsPeak)};
}

class WriteChunkBounds : public ::testing::Test {
protected:
    void SetUp() override {
        if (!oxel_test::LibraryAllocationsAreCounted()) {
            GTEST_SKIP() << "the libraries do not allocate through this program's operator new on this platform";
        }
    }
};

// The most allocations a text of `textBytes` may take, its first chunk
// ending `firstChunkEnd` bytes into it: the first chunk and those after
// it, one more for where a piece did not fit the last one's end, the list
// of chunks doubling up to their number, and the join.
long long MostAllocations(double textBytes, double firstChunkEnd) {
    const double later = std::ceil(std::log(std::max(textBytes / firstChunkEnd, 1.0)) / std::log(kGrowth));
    const double chunks = 1 + later + 1;
    const double listGrowths = std::ceil(std::log2(chunks)) + 1;
    return static_cast<long long>(chunks + listGrowths + 1);
}

struct GrowthCase {
    const char* name;
    Entries entries;
};

TEST_F(WriteChunkBounds, ChunksGrowByAnEighthOfTheText) {
    const GrowthCase cases[] = {
        // The first chunk takes the inline text and a smallest chunk: one
        // piece, not ended, tells no size.
        {"a million identifiers in one set", {{"f", {oxel_test::Set(1000000, -1234567)}}}},
        {"a set list of 300,000 sets", {{"f", oxel_test::SetList(300000, oxel_test::Set{7, 8})}}},
        {"a name of 4 MiB", {{std::string(std::size_t{4} << 20, 'n'), {{1}}}}},
    };
    for (const GrowthCase& row : cases) {
        const Written written = Write(row.entries);
        const double text = static_cast<double>(written.textBytes);
        const std::size_t most = MostAllocations(text, kInlineBytes + kSmallestChunkBytes);
        EXPECT_LE(written.allocations, most) << row.name << ": a text of " << written.textBytes << " bytes";
    }
    // Entries of one size: the first chunk is guessed from them, up to its
    // bound, and the chunks after it grow as before.
    Entries entries;
    for (std::size_t i = 0; i < 200000; ++i) entries.push_back({"face " + std::to_string(i), {{1, -2}, {3}}});
    const Written written = Write(entries);
    EXPECT_LE(written.allocations,
              MostAllocations(static_cast<double>(written.textBytes), static_cast<double>(kMostGuessedBytes)))
        << "200,000 entries: a text of " << written.textBytes << " bytes";
}

// Entries of one size whose text fills the first chunk's guess go into
// that chunk whole: one allocation for it and one for the list of chunks
// beyond a text that stays in the inline room, and the chunk is handed to
// the host as it is. The chunk holds the guess and the NUL; an entry asks
// for room for its end and the map's, two bytes more than the least set's
// end takes, so the largest text that fits is a byte short of the guess.
// A text past the guess takes another chunk and the join.
TEST_F(WriteChunkBounds, ATextOfTheFirstGuessesSizeTakesOneChunk) {
    const long long inlineText = Write({{"f", {}}}).allocations;
    // 500 entries {"<name>":[]}: 2 brackets, 499 separators and 7 bytes
    // around each name. Their mean size guesses more than the bound, so the
    // guess is the bound.
    constexpr std::size_t kEntries = 500;
    constexpr std::size_t kAround = 2 + (kEntries - 1) + 7 * kEntries;
    for (const std::size_t textBytes :
         {kMostGuessedBytes - 300, kMostGuessedBytes - 2, kMostGuessedBytes - 1, kMostGuessedBytes + 1}) {
        const std::size_t names = textBytes - kAround;
        Entries entries;
        for (std::size_t i = 0; i < kEntries; ++i) {
            const std::size_t length = names / kEntries + (i < names % kEntries ? 1 : 0);
            const std::string number = std::to_string(i);
            entries.push_back({std::string(length - number.size(), 'n') + number, {}});
        }
        const Written written = Write(entries);
        ASSERT_EQ(written.textBytes, textBytes);
        if (textBytes < kMostGuessedBytes) {
            EXPECT_EQ(written.allocations, inlineText + 2) << "a text of " << textBytes << " bytes";
        } else {
            EXPECT_GT(written.allocations, inlineText + 2) << "a text of " << textBytes << " bytes";
        }
    }
}

// The most a write of one long name holds at once, beyond what the host's
// own reading of the entry holds (its copies of the key and the sets): the
// name's chunk and the one after it, then the joined text beside what is
// left of them, then the joined text beside the host's copy of it, each
// about the text and an eighth at most. A key still held while the text is
// joined and handed over would hold the name once more.
TEST_F(WriteChunkBounds, ThePeakHoldsTheTextAboutOnce) {
    constexpr double kPeakPerTextByte = 1.2;
    constexpr double kSlack = 16 * 1024;
    for (const std::size_t nameBytes : {std::size_t{1} << 18, std::size_t{1} << 20, std::size_t{1} << 22}) {
        const Written written = Write({{std::string(nameBytes, 'n'), {{1}}}});
        const double text = static_cast<double>(written.textBytes);
        EXPECT_LE(static_cast<double>(written.peak), kPeakPerTextByte * text + kSlack)
            << "peak " << written.peak << " bytes, " << static_cast<double>(written.peak) / text << " x a text of "
            << written.textBytes << " bytes";
    }
}

}  // namespace
