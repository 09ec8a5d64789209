// The compact buffer between the parse and the host map: it gives the map
// what was stored, in order, with each departure at its place among the
// host's calls, nothing after the place where the reading ended, and keeps
// all of that when the members of an object are put into another order.
#include "FilledBuffer.h"

#include "persistent_id/BlockArray.h"

#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Oxel::PersistentIdExtensionData::BlockArray;
using Oxel::PersistentIdExtensionData::FaceDeltaBuffer;
using Oxel::PersistentIdExtensionData::KeyStore;
using oxel_test::Entries;
using oxel_test::Filled;
using oxel_test::FillOf;

void AddEntry(FaceDeltaBuffer& buffer, const std::string& key, const oxel_test::SetList& sets) {
    for (const oxel_test::Set& set : sets) {
        for (const int id : set) buffer.AddId(id);
        buffer.CloseSet();
    }
    buffer.CloseEntry(key.data(), key.size());
}

TEST(FaceDeltaBuffer, GivesTheMapItsEntriesInOrder) {
    FaceDeltaBuffer buffer;
    AddEntry(buffer, "f1", {{5, -7}, {}});
    AddEntry(buffer, "f2", {});
    AddEntry(buffer, "f3", {{}, {1, 2, 3}});
    EXPECT_EQ(FillOf(buffer), (Filled{{{"f1", {{5, -7}, {}}}, {"f2", {}}, {"f3", {{}, {1, 2, 3}}}}, {}}));
}

TEST(FaceDeltaBuffer, GivesNothingAfterTheEndOfTheReading) {
    FaceDeltaBuffer buffer;
    AddEntry(buffer, "kept", {{1}});
    buffer.Depart();
    buffer.Stop();
    buffer.Depart();
    AddEntry(buffer, "dropped", {{2}});
    EXPECT_EQ(FillOf(buffer), (Filled{{{"kept", {{1}}}}, {3}}));
}

// Each departure comes between the host calls it was stored between: seen
// from inside the callback, the map and the host's Add calls stand where
// they stood when the departure was met.
TEST(FaceDeltaBuffer, CallsEachDepartureAtItsPlace) {
    FaceDeltaBuffer buffer;
    buffer.Depart();  // before anything
    buffer.AddId(1);
    buffer.Depart();  // between two identifiers of one set
    buffer.AddId(2);
    buffer.CloseSet();
    buffer.Depart();  // after the set, before the entry is stored
    buffer.CloseEntry("a", 1);
    buffer.Depart();  // between entries
    buffer.CloseSet();
    buffer.CloseEntry("b", 1);
    buffer.Depart();  // at the end

    Oxel::StandIn::DisarmAll();
    Oxel::EditableDataIdToPersistentIdMap map;
    std::vector<std::size_t> entriesAt;
    std::vector<std::uint64_t> places;
    buffer.Fill(map, [&](std::uint64_t place) {
        places.push_back(place);
        entriesAt.push_back(map.Size());
    });
    EXPECT_EQ(places, (std::vector<std::uint64_t>{0, 1, 3, 4, 6}));
    EXPECT_EQ(entriesAt, (std::vector<std::size_t>{0, 0, 0, 1, 2}));

    // The second departure comes after the first Add and before the second:
    // with the second Add failing, exactly two departures have been called.
    Oxel::EditableDataIdToPersistentIdMap failing;
    std::size_t departures = 0;
    Oxel::StandIn::FailOnCall(Oxel::StandIn::Operation::kSetAdd, 2);
    EXPECT_THROW(buffer.Fill(failing, [&](std::uint64_t /*place*/) { ++departures; }), Oxel::StandIn::HostFault);
    Oxel::StandIn::DisarmAll();
    EXPECT_EQ(departures, 2u);
}

// Three members, "c", "a" and "b" in text order, each with an entry and a
// departure of its own: put into the order a, c with b dropped, the map
// receives a's entry, then a's departure and c's (at one place, after a's
// entry), then c's entry, and nothing of b.
TEST(FaceDeltaBuffer, ReordersMembersWithTheirDepartures) {
    FaceDeltaBuffer buffer;
    AddEntry(buffer, "before", {{0}});
    std::vector<FaceDeltaBuffer::Mark> starts;
    starts.push_back(buffer.Here());
    buffer.Depart();
    AddEntry(buffer, "c", {{3}, {33}});
    starts.push_back(buffer.Here());
    AddEntry(buffer, "a", {{1, 11}});
    buffer.Depart();
    starts.push_back(buffer.Here());
    buffer.Depart();
    buffer.Stop();
    buffer.Reorder(starts, {1, 0});
    EXPECT_EQ(FillOf(buffer), (Filled{{{"before", {{0}}}, {"a", {{1, 11}}}, {"c", {{3}, {33}}}}, {7, 7}}));
}

// A place where the reading ends is reordered like any member: put first,
// it ends the reading before the members that now follow it.
TEST(FaceDeltaBuffer, ReordersThePlaceWhereTheReadingEnds) {
    FaceDeltaBuffer buffer;
    std::vector<FaceDeltaBuffer::Mark> starts;
    starts.push_back(buffer.Here());
    AddEntry(buffer, "a", {{1}});
    starts.push_back(buffer.Here());
    buffer.Depart();
    buffer.Stop();
    buffer.Reorder(starts, {1, 0});
    EXPECT_EQ(FillOf(buffer), (Filled{{}, {0}}));
}

std::vector<int> ValuesOf(const BlockArray<int, 3>& values) {
    std::vector<int> copied;
    values.CopyOut(0, copied);
    return copied;
}
std::vector<int> Counting(std::size_t count) {
    std::vector<int> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(static_cast<int>(i));
    return values;
}

TEST(BlockArray, KeepsItsValuesAcrossBlocksAndTruncation) {
    BlockArray<int, 3> values;  // blocks of eight
    for (int i = 0; i < 20; ++i) values.PushBack(i);
    ASSERT_EQ(values.Size(), 20u);
    EXPECT_EQ(ValuesOf(values), Counting(20));
    for (const std::size_t size : {std::size_t{17}, std::size_t{16}, std::size_t{8}, std::size_t{3}, std::size_t{0}}) {
        SCOPED_TRACE(size);
        values.Truncate(size);
        EXPECT_EQ(values.Size(), size);
        values.PushBack(-1);
        EXPECT_EQ(values.Size(), size + 1);
        std::vector<int> expected = Counting(size);
        expected.push_back(-1);
        EXPECT_EQ(ValuesOf(values), expected);
        values.Truncate(size);
    }
    std::vector<int> copied;
    for (int i = 0; i < 12; ++i) values.PushBack(i);
    values.CopyOut(5, copied);
    EXPECT_EQ(copied, (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    // From inside a later block, within that block and across blocks.
    for (int i = 12; i < 20; ++i) values.PushBack(i);
    values.CopyOut(18, copied);
    EXPECT_EQ(copied, (std::vector<int>{18, 19}));
    values.CopyOut(13, copied);
    EXPECT_EQ(copied, (std::vector<int>{13, 14, 15, 16, 17, 18, 19}));
    values.CopyOut(20, copied);
    EXPECT_TRUE(copied.empty());
}

// Runs that end at a block's end, start at one, lie inside one, and span
// two and three blocks, and empty runs between them.
TEST(BlockArray, ReadsRunsOfValuesAcrossBlocks) {
    BlockArray<int, 3, 2> values;  // blocks of 4, 8, 8, ...
    constexpr int kValues = 44;
    for (int i = 0; i < kValues; ++i) values.PushBack(i);
    const std::vector<std::vector<std::size_t>> partitions = {
        {4, 8, 8, 8, 8, 8}, {1, 3, 0, 8, 2, 19, 11}, {13, 0, 31}, {44}, {3, 2, 7, 9, 23},
    };
    for (const std::vector<std::size_t>& counts : partitions) {
        BlockArray<int, 3, 2>::Reader reader(values);
        std::vector<int> read;
        std::vector<std::size_t> lengths;
        for (const std::size_t count : counts) {
            const std::size_t before = read.size();
            reader.ForNext(count, [&read](int value) { read.push_back(value); });
            lengths.push_back(read.size() - before);
        }
        EXPECT_EQ(lengths, counts);
        std::vector<int> expected(kValues);
        for (int i = 0; i < kValues; ++i) expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(read, expected);
    }
}

// Keys of every length from 0 to 70 bytes, each from a source of exactly
// its size, so that a copy that reads past it is seen by the address
// sanitizer.
TEST(KeyStore, CopiesKeysOfEveryLengthWhole) {
    KeyStore keys;
    std::vector<std::pair<const char*, std::string>> stored;
    for (std::size_t length = 0; length <= 70; ++length) {
        std::string key;
        for (std::size_t at = 0; at < length; ++at) key += static_cast<char>('A' + (length + at) % 26);
        const std::vector<char> source(key.begin(), key.end());
        stored.emplace_back(keys.Add(length == 0 ? key.data() : source.data(), length), key);
    }
    for (const auto& [address, key] : stored) EXPECT_EQ(std::string(address), key);
}

TEST(KeyStore, KeepsEveryKeyInPlaceAndWhole) {
    KeyStore keys;
    const std::string large(200000, 'k');
    std::vector<std::pair<const char*, std::string>> stored;
    for (int i = 0; i < 5000; ++i) {
        const std::string key = i % 1000 == 999 ? large : "key-" + std::to_string(i);
        stored.emplace_back(keys.Add(key.data(), key.size()), key);
    }
    for (const auto& [address, key] : stored) ASSERT_EQ(std::string(address), key);
}

}  // namespace
