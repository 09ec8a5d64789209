// The face delta reader's heap over the writer's own texts is what its
// buffer's blocks promise. Every part of the buffer (identifiers, set
// ends, entries, keys) has a first block of F bytes inside it, then blocks
// that double up to a largest size L of 64 KiB: a part holding s > F bytes
// has left unused less than it holds and less than L, so it takes less
// than s + min(s, L) - F of the heap, and none at all while s <= F. (Keys
// here are short beside a block: the end of a block that a key does not
// fit into is left unused as well.) Beside the buffer a read allocates the
// copy of the text that the host hands out and little else; at its peak it
// holds the buffer beside the larger of the text and what the host's own
// filling of the same map holds. The sizes are those just past the point
// where a part takes a new block, where the room left unused is largest:
// blocks that grew past L, or by more than twice, leave more than the
// promise allows.
#include "AllocationCount.h"

#include <oxel_test/CountingAllocator.h>
#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using oxel_test::Entries;
using oxel_test::HeapCost;

constexpr std::size_t kLargestBlock = 64 * 1024;
// What the buffer keeps per identifier, set, entry and key, and the first
// block of each part.
struct Part {
    std::size_t bytesPerItem;
    std::size_t firstBlock;
};
constexpr Part kIds{sizeof(int), 2048};
constexpr Part kSetEnds{sizeof(std::size_t), 1024};
constexpr Part kEntries{sizeof(const char*) + sizeof(std::size_t), 1024};
// Per byte of a key, its NUL counted as one.
constexpr Part kKeys{1, 1024};
// The map the reader allocates and fills, and the parser's own state, a
// few hundred bytes.
constexpr std::size_t kFixed = 4096;

// The most heap a part holding `items` may take.
std::size_t BlocksFor(const Part& part, std::size_t items) {
    const std::size_t stored = items * part.bytesPerItem;
    if (stored <= part.firstBlock) return 0;
    return stored + std::min(stored, kLargestBlock) - part.firstBlock;
}

struct StoredCase {
    const char* name;
    Entries (*entries)();
};

void PrintTo(const StoredCase& row, std::ostream* out) { *out << row.name; }

// Names of one width, `width` bytes with their NUL.
std::string NameOf(std::size_t i, std::size_t width) {
    std::string name = std::to_string(i);
    return std::string(width - 1 - name.size(), 'k') + name;
}

const StoredCase kCases[] = {
    // 2^9 identifiers in the first block, then blocks of 2^10 to 2^14: the
    // 32,257th takes a largest block.
    {"OneSetOfIdentifiers",
     [] {
         return Entries{{"f", {oxel_test::Set(32257, 1234)}}};
     }},
    // Set ends: 2^7 in the first block, then 2^8 to 2^13.
    {"ManySets",
     [] {
         return Entries{{"f", oxel_test::SetList(16257, oxel_test::Set{5})}};
     }},
    // Entries: 2^6 in the first block, then 2^7 to 2^12.
    {"ManyEntries",
     [] {
         Entries entries;
         for (std::size_t i = 0; i < 8129; ++i) entries.push_back({NameOf(i, 8), {{1}}});
         return entries;
     }},
    // Keys: 1 KiB in the store, then 2, 4 and 8 KiB; their 11,616 bytes
    // are past the 11 KiB that blocks growing four times over would have
    // held in three blocks.
    {"LongKeys",
     [] {
         Entries entries;
         for (std::size_t i = 0; i < 96; ++i) entries.push_back({NameOf(i, 121), {{1}}});
         return entries;
     }},
};

// What the buffer stores of the map's entries, part by part, and what its
// blocks may take for it.
std::size_t BufferBoundOf(const Entries& entries) {
    std::size_t ids = 0;
    std::size_t sets = 0;
    std::size_t keys = 0;
    for (const auto& entry : entries) {
        keys += entry.first.size() + 1;
        sets += entry.second.size();
        for (const auto& set : entry.second) ids += set.size();
    }
    return BlocksFor(kIds, ids) + BlocksFor(kSetEnds, sets) + BlocksFor(kEntries, entries.size()) +
           BlocksFor(kKeys, keys);
}

class ReadBlockGrowth : public ::testing::TestWithParam<StoredCase> {
protected:
    void SetUp() override {
        if (!oxel_test::LibraryAllocationsAreCounted()) {
            GTEST_SKIP() << "the libraries do not allocate through this program's operator new on this platform";
        }
    }
};

TEST_P(ReadBlockGrowth, TakesWhatItsBlocksPromise) {
    const Entries entries = GetParam().entries();
    FaceDeltaDataIdToPersistentIdMapExtensionData written(oxel_test::ToHost(entries));
    const Oxel::ExtensionDataContent record = written.AsExtensionDataContent();
    const std::size_t textCopy = std::string(record.Data().Value()).size() + 1;

    Entries read;
    const HeapCost ours = oxel_test::HeapCostOf([&] {
        const FaceDeltaDataIdToPersistentIdMapExtensionData delta(record);
        static_cast<void>(delta.FaceDataIdToPersistentIdMap().Size());
    });
    read = oxel_test::FromHost(FaceDeltaDataIdToPersistentIdMapExtensionData(record).FaceDataIdToPersistentIdMap());
    ASSERT_EQ(read, entries);
    // The same map filled by the host from ready values.
    const HeapCost host = oxel_test::HeapCostOf([&] { static_cast<void>(oxel_test::ToHost(entries).Size()); });

    const std::size_t buffer = BufferBoundOf(entries);
    const std::size_t bytes = ours.bytes - std::min(ours.bytes, host.bytes);
    EXPECT_LE(bytes, textCopy + buffer + kFixed)
        << "allocated " << bytes << " bytes beyond the host's own, for a text copy of " << textCopy
        << " and buffer blocks of at most " << buffer;
    EXPECT_LE(ours.peak, buffer + std::max(textCopy, host.peak) + kFixed)
        << "peak " << ours.peak << " bytes, for buffer blocks of at most " << buffer << " beside a text copy of "
        << textCopy << " or the host's own peak of " << host.peak;
}

INSTANTIATE_TEST_SUITE_P(Parts, ReadBlockGrowth, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

}  // namespace
