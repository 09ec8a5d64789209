// check marks exactly the reader's calls of the assertion switch: for every
// text, the lines it prints with the mark are as many as the calls the
// library's reader makes, over the fuzz seeds and 10,000 generated texts.
#include "CheckReport.h"

#include <oxel_test/HostValues.h>
#include <oxel_test/RandomJsonText.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The lines check prints with the assertion switch's mark.
template <class Check>
std::size_t SwitchLines(Check check, const std::string& text) {
    std::size_t count = 0;
    check(text, [&count](const oxel_tool::CheckLine& line) {
        count += oxel_tool::PrintedLine(line).compare(0, 2, "* ") == 0 ? 1 : 0;
    });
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
    EXPECT_EQ(SwitchLines(oxel_tool::CheckFaceDeltaText, text),
              ReadersSwitchCalls<FaceDeltaDataIdToPersistentIdMapExtensionData>(text))
        << "face delta " << testing::PrintToString(text);
    EXPECT_EQ(SwitchLines(oxel_tool::CheckPhantomText, text), ReadersSwitchCalls<PhantomObjectExtensionData2>(text))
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

// Texts from the pieces the readers' rules tell apart, nested a few levels,
// now and then cut short or given a stray byte.
TEST(CheckProperty, MarksTheReadersSwitchCallsForGeneratedTexts) {
    oxel_test::RandomJsonText texts(2026u,
                                    {"null", "true", "false", "0", "-3", "4294967297", "2.5", "1e2", "\"s\"", "\"\""},
                                    {"m_bPhantom", "a", "b", "", "a\\u0000b", "~/"});
    for (int round = 0; round < 10000; ++round) {
        std::string text = texts.Value(1 + static_cast<int>(texts.Below(6)));
        if (texts.Below(10) == 0) text = text.substr(0, texts.Below(static_cast<std::uint32_t>(text.size()) + 1));
        if (texts.Below(20) == 0) text += " x";
        ExpectTheReadersCalls(text);
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace
