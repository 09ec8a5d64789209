// A key is a C string, so the walk cuts a name with an escaped NUL at the
// NUL before it stores the key: the buffer holds no more for such a name
// than for the name up to the NUL. The host is given the same either way,
// so only what the buffer holds tells.
#include <oxel_test/CountingAllocator.h>

#include "persistent_id/FaceDeltaBuffer.h"
#include "persistent_id/FaceDeltaTextWalk.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaBuffer;

// 128 entries, each named "k" and six digits, then `after`: cut at the
// NUL, their keys with their NULs fill the buffer's first block of keys,
// 1 KiB, to the byte, so that a byte more per key takes a block.
std::string TextOfNames(const std::string& after) {
    std::string text = "[";
    for (int i = 0; i < 128; ++i) {
        const std::string number = std::to_string(100000 + i);
        text += (i == 0 ? "{\"k" : ",{\"k") + number + after + "\":[[1]]}";
    }
    return text + "]";
}

// The bytes the buffer holds once the walk has read `text` into it.
std::size_t HeldAfterWalking(const std::string& text) {
    FaceDeltaBuffer buffer;
    const std::size_t before = oxel_test::LiveBytes();
    EXPECT_TRUE(Oxel::PersistentIdExtensionData::WalkFaceDeltaText(text.data(), text.data() + text.size(), buffer));
    return oxel_test::LiveBytes() - before;
}

TEST(FaceDeltaWalkKeys, ANameCutAtANulHoldsWhatTheNameUpToItHolds) {
#if defined(_WIN32)
    // The C++ runtime's DLL allocates a string's growth through its own
    // operator new there, so the bytes live in this program are not all
    // counted.
    GTEST_SKIP() << "the C++ runtime's DLL allocates through its own operator new on this platform";
#endif
    const std::size_t plain = HeldAfterWalking(TextOfNames(""));
    // Long enough past the NUL that keys kept whole would outgrow the
    // buffer's first block of keys.
    EXPECT_EQ(HeldAfterWalking(TextOfNames("\\u0000" + std::string(120, 'x'))), plain);
    EXPECT_EQ(HeldAfterWalking(TextOfNames("\\u0000x")), plain);
}

}  // namespace
