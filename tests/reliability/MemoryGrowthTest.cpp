// Memory stays linear in a text's size: all the bytes a reader allocates
// while it reads a text, or a writer while it writes a long identifier, stay
// within a fixed multiple of the text's size, for sizes eight times apart.
// Counting every allocation, not only those live at once, bounds the peak
// as well; a copy too many, or a buffer regrown by a fixed step instead of
// a factor, would break the bound.
#include <oxel_test/CountingAllocator.h>
#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

// A buffer grown by doubling allocates the sum of its sizes, the last of
// which may be up to twice the text: up to four times the text in all.
constexpr std::size_t kGrownBuffer = 4;
// What a reader allocates: the copy of the data text, and the lexer's token
// and raw characters, both grown. The document takes the token's string
// over without a copy.
constexpr std::size_t kReadFactor = 1 + 2 * kGrownBuffer;
// The face delta reader also copies the identifier into its key, the host
// map copies it twice (entry and index), and reading the map back (KeyAt,
// the test's own string) twice more.
constexpr std::size_t kFaceDeltaReadFactor = kReadFactor + 5;
// What the writer allocates: the identifier KeyAt returns, the document's
// copy of it, the dump's text, grown, the host text made from that, the
// record's copy, and the copy Data() returns.
constexpr std::size_t kWriteFactor = 2 + kGrownBuffer + 3;
constexpr std::size_t kSlack = 64 * 1024;

class MemoryGrowth : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        if (!oxel_test::LibraryAllocationsAreCounted()) {
            GTEST_SKIP() << "the libraries do not allocate through this program's operator new on this "
                            "platform, so their memory cannot be measured";
        }
    }

    // Bytes the call allocated, freed or not.
    template <class Call>
    static std::size_t Allocated(Call&& call) {
        const std::size_t before = oxel_test::BytesAllocated();
        call();
        return oxel_test::BytesAllocated() - before;
    }
};

TEST_P(MemoryGrowth, PhantomReaderOfALongStringStaysLinear) {
    const std::size_t size = GetParam();
    const Oxel::ExtensionDataContent record =
        oxel_test::Record(R"({"m_bPhantom":true,"s":")" + std::string(size, 'a') + "\"}");
    bool phantom = false;
    const std::size_t allocated = Allocated([&] { phantom = PhantomObjectExtensionData2(record).IsPhantom(); });
    EXPECT_TRUE(phantom);
    EXPECT_LE(allocated, kReadFactor * size + kSlack) << static_cast<double>(allocated) / size;
}

TEST_P(MemoryGrowth, FaceDeltaReaderOfALongIdentifierStaysLinear) {
    const std::size_t size = GetParam();
    const std::string key(size, 'k');
    const Oxel::ExtensionDataContent record = oxel_test::Record("[{\"" + key + "\":[[1,2]]}]");
    oxel_test::Entries entries;
    const std::size_t allocated = Allocated([&] {
        const FaceDeltaDataIdToPersistentIdMapExtensionData delta(record);
        entries = oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap());
    });
    EXPECT_EQ(entries, (oxel_test::Entries{{key, {{1, 2}}}}));
    EXPECT_LE(allocated, kFaceDeltaReadFactor * size + kSlack) << static_cast<double>(allocated) / size;
}

TEST_P(MemoryGrowth, FaceDeltaWriterOfALongIdentifierStaysLinear) {
    const std::size_t size = GetParam();
    const std::string key(size, 'k');
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(oxel_test::Entries{{key, {{1, 2}}}}));
    std::size_t written = 0;
    const std::size_t allocated = Allocated([&] { written = delta.AsExtensionDataContent().Data().Length(); });
    EXPECT_EQ(written, size + 14);
    EXPECT_LE(allocated, kWriteFactor * size + kSlack) << static_cast<double>(allocated) / size;
}

INSTANTIATE_TEST_SUITE_P(TextSizes, MemoryGrowth, ::testing::Values(std::size_t{1} << 20, std::size_t{8} << 20));

}  // namespace
