// A face delta buffer's Clear() gives back all it held: the reader clears
// the buffer its recogniser filled before the general walk reads the text
// again, so whatever Clear() kept would stand beside a second reading of
// the whole text.
#include <oxel_test/CountingAllocator.h>

#include "persistent_id/FaceDeltaBuffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaBuffer;

TEST(FaceDeltaBufferClear, GivesBackWhatItHeld) {
    FaceDeltaBuffer buffer;
    const std::string key(40, 'k');
    const std::size_t empty = oxel_test::LiveBytes();
    for (int entry = 0; entry < 20000; ++entry) {
        for (int id = 0; id < 5; ++id) buffer.AddId(id);
        buffer.CloseSet();
        buffer.Depart();
        buffer.CloseEntry(key.data(), key.size());
    }
    {
        // Objects put into another order leave what was taken out of them.
        const std::vector<FaceDeltaBuffer::Mark> starts{FaceDeltaBuffer::Mark{0, 0, 0, 0}, buffer.Here()};
        buffer.AddId(1);
        buffer.CloseSet();
        buffer.CloseEntry("a", 1);
        buffer.Reorder(starts, {1, 0});
    }
    ASSERT_GT(oxel_test::LiveBytes(), empty + 20000 * key.size());
    buffer.Clear();
    EXPECT_EQ(oxel_test::LiveBytes(), empty);
}

}  // namespace
