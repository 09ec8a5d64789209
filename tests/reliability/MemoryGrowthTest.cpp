// Memory stays linear in a text's size: the most bytes live at once while a
// reader reads a text, or a writer writes a long identifier, stay within a
// fixed multiple of the text's size, for sizes eight times apart. A copy too
// many, or a buffer that grows with the square of the text, would break the
// bound at the larger size.
#include "AllocationSweep.h"
#include "CountingAllocator.h"

#include <HostValues.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

// The reader holds the record's copy of the text, the lexer's token and its
// raw characters, and the document's string: four sizes, with room for the
// doubling growth of one buffer.
constexpr std::size_t kReadFactor = 6;
// The writer holds the map's identifier, the document's copy, the dump's
// text (with doubling growth), the host text made from it and the record's.
constexpr std::size_t kWriteFactor = 8;
constexpr std::size_t kSlack = 64 * 1024;

class MemoryGrowth : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        if (!oxel_reliability::LibraryAllocationsAreCounted()) {
            GTEST_SKIP() << "the libraries do not allocate through this program's operator new on this "
                            "platform, so their memory cannot be measured";
        }
    }

    // Bytes the call added at its peak over what was live before it.
    template <class Call>
    static std::size_t PeakGrowth(Call&& call) {
        const std::size_t before = oxel_reliability::LiveBytes();
        oxel_reliability::ResetPeakBytes();
        call();
        return oxel_reliability::PeakBytes() - before;
    }
};

TEST_P(MemoryGrowth, PhantomReaderOfALongStringStaysLinear) {
    const std::size_t size = GetParam();
    const Oxel::ExtensionDataContent record =
        oxel_test::Record(R"({"m_bPhantom":true,"s":")" + std::string(size, 'a') + "\"}");
    bool phantom = false;
    const std::size_t growth = PeakGrowth([&] { phantom = PhantomObjectExtensionData2(record).IsPhantom(); });
    EXPECT_TRUE(phantom);
    EXPECT_LE(growth, kReadFactor * size + kSlack);
}

TEST_P(MemoryGrowth, FaceDeltaReaderOfALongIdentifierStaysLinear) {
    const std::size_t size = GetParam();
    const std::string key(size, 'k');
    const Oxel::ExtensionDataContent record = oxel_test::Record("[{\"" + key + "\":[[1,2]]}]");
    oxel_test::Entries entries;
    const std::size_t growth = PeakGrowth(
        [&] { entries = oxel_test::FromHost(FaceDeltaDataIdToPersistentIdMapExtensionData(record).FaceDataIdToPersistentIdMap()); });
    EXPECT_EQ(entries, (oxel_test::Entries{{key, {{1, 2}}}}));
    // The map's copy of the key, and this test's, come on top of the reading.
    EXPECT_LE(growth, (kReadFactor + 3) * size + kSlack);
}

TEST_P(MemoryGrowth, FaceDeltaWriterOfALongIdentifierStaysLinear) {
    const std::size_t size = GetParam();
    const std::string key(size, 'k');
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(oxel_test::Entries{{key, {{1, 2}}}}));
    std::size_t written = 0;
    const std::size_t growth = PeakGrowth([&] { written = delta.AsExtensionDataContent().Data().Length(); });
    EXPECT_EQ(written, size + 14);
    EXPECT_LE(growth, kWriteFactor * size + kSlack);
}

INSTANTIATE_TEST_SUITE_P(TextSizes, MemoryGrowth, ::testing::Values(std::size_t{1} << 20, std::size_t{8} << 20));

}  // namespace
