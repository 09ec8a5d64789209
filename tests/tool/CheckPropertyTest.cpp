// check reports exactly the reader's calls of the assertion switch: for
// every fuzz seed, the lines it marks as such are as many as the calls the
// library's reader makes. (That the notes themselves match the reader's
// calls over random texts is the notes' own test.)
#include "CheckReport.h"

#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::size_t SwitchLines(const oxel_tool::CheckReport& report) {
    std::size_t count = 0;
    for (const oxel_tool::CheckLine& line : report.lines) count += line.consultsAssertionSwitch ? 1 : 0;
    return count;
}

template <class Reader>
std::size_t ReadersSwitchCalls(const std::string& text) {
    const std::size_t before = Oxel::StandIn::AssertCallCount();
    const Reader reader(oxel_test::Record(text));
    return Oxel::StandIn::AssertCallCount() - before;
}

void ExpectTheReadersCalls(const std::string& text) {
    using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
    using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;
    EXPECT_EQ(SwitchLines(oxel_tool::CheckFaceDeltaText(text)),
              ReadersSwitchCalls<FaceDeltaDataIdToPersistentIdMapExtensionData>(text))
        << "face delta " << testing::PrintToString(text);
    EXPECT_EQ(SwitchLines(oxel_tool::CheckPhantomText(text)), ReadersSwitchCalls<PhantomObjectExtensionData2>(text))
        << "phantom " << testing::PrintToString(text);
}

TEST(CheckProperty, MarksTheReadersSwitchCallsForEverySeed) {
    std::size_t seeds = 0;
    for (const char* target : {"face_delta_reader", "phantom_reader"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(OXEL_FUZZ_CORPUS_DIR) + "/" + target)) {
            std::ifstream file(entry.path(), std::ios::binary);
            ExpectTheReadersCalls(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
            ++seeds;
        }
    }
    EXPECT_GT(seeds, 50u);
}

}  // namespace
