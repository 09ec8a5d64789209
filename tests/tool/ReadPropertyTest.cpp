// read prints the map that the library's own reader makes of a text, for
// every fuzz seed and for texts that give a key again (which read prints
// at the key's first place, with the sets given last, as the host map
// keeps it): read streams the entries as its walk stores them, the
// library's reader fills a host map whole.
#include "PrintedForm.h"
#include "ToolRun.h"

#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

// What the library's reader makes of the data text that a file holding
// `text` gives, printed and written: the tool takes one line end at a
// file's end for no part of it.
void ExpectTheLibrarysMap(std::string text) {
    SCOPED_TRACE(testing::PrintToString(text));
    const tool_test::Outcome printed = tool_test::Invoke({"read", "face-delta"}, text);
    const tool_test::Outcome written = tool_test::Invoke({"read", "--json", "face-delta"}, text);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {
        text.resize(text.size() - 2);
    } else if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    FaceDeltaDataIdToPersistentIdMapExtensionData read(oxel_test::Record(text));
    EXPECT_EQ(printed.out, oxel_tool::FormatFaceDelta(read.FaceDataIdToPersistentIdMap()));
    EXPECT_EQ(written.out, std::string(read.AsExtensionDataContent().Data().Value()) + "\n");
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(written.status, 0);
}

TEST(ReadProperty, PrintsTheLibrarysMapForEverySeed) {
    std::size_t seeds = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(OXEL_FUZZ_CORPUS_DIR) + "/face_delta_reader")) {
        std::ifstream file(entry.path(), std::ios::binary);
        ExpectTheLibrarysMap(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>{}));
        ++seeds;
    }
    EXPECT_GT(seeds, 20u);
}

TEST(ReadProperty, PrintsAKeyGivenAgainAtItsFirstPlaceWithItsLastSets) {
    for (const char* text :
         {R"([{"a":[[1]]},{"b":[[2]]},{"a":[[3]]}])", R"([{"a":[[1]]},{"a":[[1]]}])",
          R"([{"a":[[1]]},[],{"b":[]},{"a":[]},{"c":[[4]]},{"b":[[5]]}])",
          R"([{"a\u0000b":[[1]]},{"a":[[2]]},{"a\u0000c":[]}])", R"({"y":{"k":[[1]]},"x":{"k":[[2]]},"z":{"j":[]}})",
          R"([{"a":[[1]]},{"b":[[2]]},{"a":[[3]]},7,{"b":[[9]]}])"}) {
        ExpectTheLibrarysMap(text);
    }
}

}  // namespace
