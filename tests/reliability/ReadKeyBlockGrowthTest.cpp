// The face delta reader's heap where its key blocks are just taken: what
// the buffer's blocks take, block by block, as its design lays them out
// (persistent_id/FaceDeltaBuffer.h, BlockArray.h), and hardly more. Keys
// lie in a first block of 1 KiB inside the buffer, then in blocks that
// double from 2 KiB up to 64 KiB, a key that does not fit leaving the end
// of its block unused; the other parts hold items in a first block inside
// the buffer, then in blocks that double up to a largest. The rows are the
// sizes one key past the point where the keys take each new block, where
// blocks that grow faster, or past 64 KiB, take the most beyond the
// design.
#include "AllocationCount.h"

#include <oxel_test/CountingAllocator.h>
#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using oxel_test::Entries;
using oxel_test::HeapCost;

constexpr std::size_t kFirstKeyBlock = 1024;
constexpr std::size_t kLargestKeyBlock = 64 * 1024;

// The heap the key blocks take for `count` keys of `width` bytes, their
// NUL counted, laid out as the design lays them.
std::size_t KeyBlocksFor(std::size_t count, std::size_t width) {
    std::size_t heap = 0;
    std::size_t block = kFirstKeyBlock;
    std::size_t room = kFirstKeyBlock;
    for (std::size_t i = 0; i < count; ++i) {
        if (room < width) {
            block = std::min(2 * block, kLargestKeyBlock);
            heap += block;
            room = block;
        }
        room -= width;
    }
    return heap;
}

// The heap an array part takes for `count` items of `itemBytes`: a first
// block of `first` items inside the buffer, then blocks that double up to
// `largest` items.
std::size_t ArrayBlocksFor(std::size_t count, std::size_t itemBytes, std::size_t first, std::size_t largest) {
    std::size_t heap = 0;
    std::size_t block = first;
    for (std::size_t held = first; held < count; held += block) {
        block = std::min(2 * block, largest);
        heap += block * itemBytes;
    }
    return heap;
}

// The keys' count one past each point where they take a new block: the
// first block holds the keys that fit in 1 KiB, each next one those that
// fit in twice as much, up to 64 KiB.
std::vector<std::size_t> CountsPastEachKeyBlock(std::size_t width, std::size_t blocks) {
    std::vector<std::size_t> counts;
    std::size_t block = kFirstKeyBlock;
    std::size_t held = kFirstKeyBlock / width;
    for (std::size_t b = 0; b < blocks; ++b) {
        counts.push_back(held + 1);
        block = std::min(2 * block, kLargestKeyBlock);
        held += block / width;
    }
    return counts;
}

// Names of one width, `width` bytes with their NUL.
std::string NameOf(std::size_t i, std::size_t width) {
    std::string name = std::to_string(i);
    return std::string(width - 1 - name.size(), 'k') + name;
}

// Besides the text's copy and the blocks: the lists of blocks, the map the
// reader allocates, the parser's own state.
constexpr std::size_t kFixed = 2048;

class ReadKeyBlockGrowth : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        if (!oxel_test::LibraryAllocationsAreCounted()) {
            GTEST_SKIP() << "the libraries do not allocate through this program's operator new on this platform";
        }
    }
};

TEST_P(ReadKeyBlockGrowth, TakesTheBlocksItsDesignLaysOut) {
    const std::size_t width = GetParam();
    // Eight blocks past the first: two of them of the largest size.
    for (const std::size_t count : CountsPastEachKeyBlock(width, 8)) {
        Entries entries;
        for (std::size_t i = 0; i < count; ++i) entries.push_back({NameOf(i, width), {{1}}});
        FaceDeltaDataIdToPersistentIdMapExtensionData written(oxel_test::ToHost(entries));
        const Oxel::ExtensionDataContent record = written.AsExtensionDataContent();
        const std::size_t textCopy = std::string(record.Data().Value()).size() + 1;

        const HeapCost ours = oxel_test::HeapCostOf([&] {
            const FaceDeltaDataIdToPersistentIdMapExtensionData delta(record);
            static_cast<void>(delta.FaceDataIdToPersistentIdMap().Size());
        });
        ASSERT_EQ(
            oxel_test::FromHost(FaceDeltaDataIdToPersistentIdMapExtensionData(record).FaceDataIdToPersistentIdMap()),
            entries);
        // The same map filled by the host from ready values.
        const HeapCost host = oxel_test::HeapCostOf([&] { static_cast<void>(oxel_test::ToHost(entries).Size()); });

        // One identifier, one set and one entry per key: identifiers from
        // 2^9 inside up to 2^14, set ends from 2^7 up to 2^13, entries
        // from 2^6 up to 2^12.
        const std::size_t blocks = KeyBlocksFor(count, width) + ArrayBlocksFor(count, sizeof(int), 512, 16384) +
                                   ArrayBlocksFor(count, sizeof(std::size_t), 128, 8192) +
                                   ArrayBlocksFor(count, sizeof(const char*) + sizeof(std::size_t), 64, 4096);
        const std::size_t bytes = ours.bytes - std::min(ours.bytes, host.bytes);
        EXPECT_LE(bytes, textCopy + blocks + kFixed)
            << count << " keys of " << width << " bytes: allocated " << bytes
            << " bytes beyond the host's own, for a text copy of " << textCopy << " and buffer blocks of " << blocks;
    }
}

INSTANTIATE_TEST_SUITE_P(KeyWidths, ReadKeyBlockGrowth, ::testing::Values(std::size_t{121}, std::size_t{40}),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "KeysOf" + std::to_string(info.param) + "Bytes";
                         });

}  // namespace
