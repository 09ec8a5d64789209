// The face delta reader's heap grows in proportion to its text, whatever
// the text holds. Each hostile shape is read at two sizes, n and 4n, and the
// counting allocator measures the bytes allocated in all and the most held
// at once: both stay within a fixed multiple of the text, and both grow by
// no more than the text does. A cost that grows with the square of the text
// (a list grown by one slot at a time, a copy of everything so far per item)
// shows as a sixteenfold growth where the text grows fourfold. Beyond the
// place where the reading ends, the rest of a text costs nothing but its
// copy.
#include "AllocationCount.h"

#include <oxel_test/CountingAllocator.h>
#include <oxel_test/HostValues.h>
#include <oxel_test/RepeatedText.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using oxel_test::HeapCost;
using oxel_test::Repeated;

// What a read costs beyond the host's own filling of the same map: the
// text's copy, the buffer the text is read into, the parser's state. The
// bounds leave room to spare for the worst shape; the growth check is what
// no quadratic cost can pass.
constexpr std::size_t kBytesPerTextByte = 24;
constexpr std::size_t kPeakPerTextByte = 16;
// Fixed costs: the first blocks, the parser's state, the host's own.
constexpr std::size_t kSlack = 16 * 1024;
// From n to 4n a cost may grow fourfold, and a little more where blocks and
// lists grown by a factor fall differently.
constexpr double kMostGrowth = 4.5;

struct HostileShape {
    const char* name;
    // The text with `n` repeats of its hostile part.
    std::string (*text)(std::size_t n);
    std::size_t n;
};

void PrintTo(const HostileShape& shape, std::ostream* out) { *out << shape.name; }

std::string Array(const std::string& head, const std::string& piece, std::size_t n, const std::string& tail) {
    std::string text = head + Repeated(piece, n) + tail;
    // A piece repeated with a leading comma: the first one loses it.
    const std::size_t first = head.size();
    if (n != 0 && text[first] == ',') text.erase(first, 1);
    return text;
}

// Names of one width that count down, so that every object of them is out
// of name order.
std::string DescendingName(std::size_t i, std::size_t n) {
    std::string digits = std::to_string(n - i);
    return std::string(8 - digits.size(), '0') + digits;
}

std::string ReversedMembers(const std::string& open, std::size_t n, const std::string& value,
                            const std::string& close) {
    std::string text = open;
    for (std::size_t i = 0; i < n; ++i) text += (i == 0 ? "\"" : ",\"") + DescendingName(i, n) + "\":" + value;
    return text + close;
}

const HostileShape kShapes[] = {
    // Departures of each kind, one after another.
    {"SkippedElements", [](std::size_t n) { return Array("[", ",[]", n, "]"); }, 20000},
    {"SkippedNestedElements", [](std::size_t n) { return Array("[", ",[[1,[2]],{}]", n, "]"); }, 5000},
    {"EmptyObjectElements", [](std::size_t n) { return Array("[", ",{}", n, "]"); }, 20000},
    {"StringIdentifiers", [](std::size_t n) { return Array("[{\"a\":[[", ",\"s\"", n, "]]}]"); }, 16000},
    {"SkippedCandidatesOfEveryKind",
     [](std::size_t n) { return Array("[{\"a\":[[", ",true,null,[],{},\"s\",1", n, "]]}]"); }, 3000},
    {"StringSets", [](std::size_t n) { return Array("[{\"a\":[", ",\"s\"", n, "]}]"); }, 16000},
    {"ScalarSetLists", [](std::size_t n) { return Array("[", ",{\"a\":true}", n, "]"); }, 6000},
    // Values the walk reads without a departure.
    {"NumbersAlone", [](std::size_t n) { return Array("[{\"a\":[", ",7,null", n, "]}]"); }, 10000},
    // Null where a set belongs: an empty set each.
    {"NullSets", [](std::size_t n) { return Array("[{\"a\":[", ",null", n, "]}]"); }, 16000},
    {"WrappedAndTruncatedIdentifiers",
     [](std::size_t n) { return Array("[{\"a\":[[", ",4294967296,2.5e1", n, "]]}]"); }, 4000},
    {"ManyEntries", [](std::size_t n) { return Array("[", ",{\"a\":[[1]]}", n, "]"); }, 6000},
    {"ManyEntriesWithWhitespace", [](std::size_t n) { return Array("[ ", ", {\"a\" : [ [1] ] }", n, " ]"); }, 4000},
    {"ManyIdentifiers", [](std::size_t n) { return Array("[{\"a\":[[", ",123", n, "]]}]"); }, 16000},
    {"ManySets", [](std::size_t n) { return Array("[{\"a\":[", ",[1]", n, "]}]"); }, 16000},
    {"LongName", [](std::size_t n) { return "[{\"" + std::string(64 * n, 'k') + "\":[[1]]}]"; }, 1000},
    {"LongEscapedName", [](std::size_t n) { return "[{\"" + Repeated("\\n\\u0000", n) + "\":[[1]]}]"; }, 5000},
    // Second members of one element, all of one name, each replacing the last.
    {"SecondMembersOfOneElement", [](std::size_t n) { return Array("[{\"a\":[[1]]", ",\"b\":[[\"s\"]]", n, "}]"); },
     5000},
    {"RepeatedNamesOfARootObject", [](std::size_t n) { return Array("{", ",\"a\":{\"k\":[[1]]}", n, "}"); }, 4000},
    // Objects to put into name order, at every level.
    {"ReversedRootObject", [](std::size_t n) { return ReversedMembers("{", n, "{\"k\":[[1]]}", "}"); }, 2500},
    {"ReversedMembersOfOneElement", [](std::size_t n) { return ReversedMembers("[{", n, "[[1]]", "}]"); }, 3000},
    {"ReversedSetListObject", [](std::size_t n) { return ReversedMembers("[{\"a\":{", n, "[1]", "}}]"); }, 3000},
    {"ReversedSetObject", [](std::size_t n) { return ReversedMembers("[{\"a\":[{", n, "1", "}]}]"); }, 3000},
    {"ManyReversedSetListObjects",
     [](std::size_t n) { return Array("[", ",{\"a\":{\"2\":[2],\"1\":[1],\"0\":[0]}}", n, "]"); }, 2000},
    // Nesting: inside a skipped element, below a candidate, and open to the end.
    {"DeepSkippedElement", [](std::size_t n) { return "[" + std::string(n, '[') + std::string(n, ']') + "]"; }, 40000},
    {"DeepCandidate", [](std::size_t n) { return "[{\"a\":[[" + std::string(n, '[') + std::string(n, ']') + "]]}]"; },
     40000},
    {"DeepObjects", [](std::size_t n) { return Repeated("{\"a\":", n) + "1" + std::string(n, '}'); }, 15000},
    {"DeepAndUnclosed", [](std::size_t n) { return "[{\"a\":[[1]]}," + std::string(n, '['); }, 80000},
    // What the reading ends at, again and again, in a root object, where
    // a member that comes first by name may still follow.
    {"EndsInARootObject", [](std::size_t n) { return ReversedMembers("{", n, "7", "}"); }, 5000},
};

template <class Param>
class CountedHeap : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        if (!oxel_test::LibraryAllocationsAreCounted()) {
            GTEST_SKIP() << "the libraries do not allocate through this program's operator new on this platform";
        }
    }
};

class ReadGrowth : public CountedHeap<HostileShape> {};

struct Read {
    std::size_t textBytes;
    HeapCost ours;
    // The same map filled by the host from ready values.
    HeapCost host;
};

Read CostOfReading(const std::string& text) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(text);
    oxel_test::Entries entries;
    Read read{text.size(), {}, {}};
    read.ours = oxel_test::HeapCostOf([&] {
        const FaceDeltaDataIdToPersistentIdMapExtensionData delta(record);
        static_cast<void>(delta.FaceDataIdToPersistentIdMap().Size());
    });
    entries = oxel_test::FromHost(FaceDeltaDataIdToPersistentIdMapExtensionData(record).FaceDataIdToPersistentIdMap());
    read.host = oxel_test::HeapCostOf([&] { static_cast<void>(oxel_test::ToHost(entries).Size()); });
    return read;
}

TEST_P(ReadGrowth, BytesAndPeakStayLinearInTheText) {
    const HostileShape& shape = GetParam();
    const Read atN = CostOfReading(shape.text(shape.n));
    const Read at4N = CostOfReading(shape.text(4 * shape.n));
    for (const Read& read : {atN, at4N}) {
        const double text = static_cast<double>(read.textBytes);
        const std::size_t bytes = read.ours.bytes - std::min(read.ours.bytes, read.host.bytes);
        const std::size_t peak = read.ours.peak - std::min(read.ours.peak, read.host.peak);
        EXPECT_LE(bytes, kBytesPerTextByte * read.textBytes + kSlack)
            << "allocated " << bytes << " bytes beyond the host's own, " << bytes / text << " x text of "
            << read.textBytes;
        EXPECT_LE(peak, kPeakPerTextByte * read.textBytes + kSlack)
            << "peak " << peak << " bytes beyond the host's own, " << peak / text << " x text of " << read.textBytes;
    }
    EXPECT_LE(static_cast<double>(at4N.ours.bytes), kMostGrowth * static_cast<double>(atN.ours.bytes))
        << "allocated " << atN.ours.bytes << " bytes at n, " << at4N.ours.bytes << " at 4n";
    EXPECT_LE(static_cast<double>(at4N.ours.peak), kMostGrowth * static_cast<double>(atN.ours.peak))
        << "peak " << atN.ours.peak << " bytes at n, " << at4N.ours.peak << " at 4n";
}

// The transient heap of a small read, what it holds beyond the map it
// leaves: the text's copy, the buffer, the parser's state. For the writer's
// own layout and for every hostile shape, a few times over.
constexpr double kTransientPerTextByte = 1.2;
constexpr std::size_t kTransientSlack = 4096;

std::size_t TransientHeapOfReading(const std::string& text) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(text);
    std::size_t retained = 0;
    const HeapCost cost = oxel_test::HeapCostOf([&] {
        const std::size_t before = oxel_test::LiveBytes();
        const FaceDeltaDataIdToPersistentIdMapExtensionData delta(record);
        retained = oxel_test::LiveBytes() - before;
    });
    return cost.peak - retained;
}

TEST_P(ReadGrowth, SmallReadsStayWithinTheirTransientBound) {
    const HostileShape& shape = GetParam();
    for (const std::size_t n : {1, 4, 16}) {
        const std::string text = shape.text(n);
        const std::size_t transient = TransientHeapOfReading(text);
        EXPECT_LE(static_cast<double>(transient),
                  kTransientPerTextByte * static_cast<double>(text.size()) + kTransientSlack)
            << transient << " bytes for a text of " << text.size() << ", n = " << n;
    }
}

// Records as the writer writes them, of a model's sizes: names of 24
// characters, one to four sets an entry, one to eight identifiers a set.
std::string WrittenRecordOf(std::size_t count) {
    oxel_test::Entries entries;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = "face-data-" + std::to_string(i * 7919);
        name.resize(24, 'x');
        oxel_test::SetList sets(1 + i % 4);
        for (std::size_t j = 0; j < sets.size(); ++j) {
            for (std::size_t k = 0; k <= (i + j) % 8; ++k)
                sets[j].push_back(static_cast<int>((i * 131 + k * 7) % 99999999));
        }
        entries.emplace_back(name, sets);
    }
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(entries));
    return delta.AsExtensionDataContent().Data().Value();
}

class WrittenRecordRead : public CountedHeap<std::size_t> {};

TEST_P(WrittenRecordRead, StaysWithinItsTransientBound) {
    const std::string text = WrittenRecordOf(GetParam());
    const std::size_t transient = TransientHeapOfReading(text);
    EXPECT_LE(static_cast<double>(transient),
              kTransientPerTextByte * static_cast<double>(text.size()) + kTransientSlack)
        << transient << " bytes for a text of " << text.size();
}

INSTANTIATE_TEST_SUITE_P(Entries, WrittenRecordRead, ::testing::Values(1, 2, 4, 16, 64));

INSTANTIATE_TEST_SUITE_P(HostileShapes, ReadGrowth, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<HostileShape>& info) {
                             return std::string(info.param.name);
                         });

// After an element that ends the reading, a root array's later elements
// are still parsed (the whole text must be JSON), but nothing of them is
// kept: from n to 4n of them, the reading costs only the longer copy of
// the text that the host hands out. (Every piece holds a scalar: the JSON
// library's lexer keeps the characters it read since the last one.)
struct AfterTheEnd {
    const char* name;
    const char* piece;
};

void PrintTo(const AfterTheEnd& after, std::ostream* out) { *out << after.name; }

const AfterTheEnd kAfterTheEnd[] = {
    {"Numbers", ",1"},
    {"Entries", ",{\"a\":[[1,2]]}"},
    {"SkippedElements", ",[0]"},
    {"StringIdentifiers", ",{\"a\":[[\"s\",\"t\"]]}"},
    {"ReversedObjects", ",{\"b\":{\"2\":[2],\"1\":[1]},\"a\":[[0]]}"},
    {"Nesting", ",[[[[[{\"a\":[[[[1]]]]}]]]]]"},
};

class ReadAfterTheEnd : public CountedHeap<AfterTheEnd> {};

TEST_P(ReadAfterTheEnd, CostsNothingButTheTextsCopy) {
    const AfterTheEnd& after = GetParam();
    constexpr std::size_t kN = 20000;
    const auto text = [&after](std::size_t n) { return "[{\"k\":[[1]]},7" + Repeated(after.piece, n) + "]"; };
    const std::string small = text(kN);
    const std::string large = text(4 * kN);
    const HeapCost atN = CostOfReading(small).ours;
    const HeapCost at4N = CostOfReading(large).ours;
    // The copy of the text and its terminating NUL.
    const std::size_t longerCopy = large.size() - small.size();
    constexpr std::size_t kRoundingOfTheCopy = 64;
    EXPECT_LE(at4N.bytes, atN.bytes + longerCopy + kRoundingOfTheCopy)
        << "allocated " << atN.bytes << " bytes at n, " << at4N.bytes << " at 4n, texts of " << small.size() << " and "
        << large.size() << " bytes";
    EXPECT_EQ(at4N.allocations, atN.allocations);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ReadAfterTheEnd, ::testing::ValuesIn(kAfterTheEnd),
                         [](const ::testing::TestParamInfo<AfterTheEnd>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
