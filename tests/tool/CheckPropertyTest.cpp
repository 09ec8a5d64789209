// check marks exactly the reader's calls of the assertion switch: for every
// fuzz seed, the lines it prints with the mark are as many as the calls the
// library's reader makes, and each line a note gives copies what the note
// says: its place, and the mark when it consults the switch. (That the notes
// themselves match the reader's calls over random texts is the notes' own
// test.)
#include "CheckReport.h"

#include "notes/ReadWithNotes.h"

#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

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

// The lines of notes come first, one per note, in the notes' order; a
// text with a NUL is checked up to it, as the host reads it.
template <class Check, class Read>
void ExpectALinePerNote(Check check, const Read& read, const std::string& text) {
    std::vector<std::string> lines;
    check(text, [&lines](const oxel_tool::CheckLine& line) { lines.push_back(oxel_tool::PrintedLine(line)); });
    const std::size_t first = read.parseFailure.Failed() ? 1 : 0;
    ASSERT_GE(lines.size(), first + read.notes.size()) << testing::PrintToString(text);
    for (std::size_t i = 0; i < read.notes.size(); ++i) {
        const std::string& line = lines[first + i];
        const std::string mark = read.notes[i].ConsultsAssertionSwitch() ? "* " : "";
        EXPECT_EQ(line.rfind(mark + oxel_tool::PlaceText(read.notes[i].place) + ": ", 0), 0u) << line;
        if (mark.empty()) {
            EXPECT_NE(line.rfind("* ", 0), 0u) << line;
        }
    }
}

void ExpectEachLineCopiesItsNote(const std::string& text) {
    if (text.find('\0') != std::string::npos) return;
    const char* begin = text.c_str();
    Oxel::EditableDataIdToPersistentIdMap map;
    ExpectALinePerNote(oxel_tool::CheckFaceDeltaText,
                       Oxel::Notes::ReadFaceDeltaWithNotes(begin, begin + text.size(), map), text);
    ExpectALinePerNote(oxel_tool::CheckPhantomText, Oxel::Notes::ReadPhantomWithNotes(begin, begin + text.size()),
                       text);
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

TEST(CheckProperty, MarksTheReadersSwitchCallsAndCopiesTheNotesForEverySeed) {
    std::size_t seeds = 0;
    for (const char* target : {"face_delta_reader", "phantom_reader"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(OXEL_FUZZ_CORPUS_DIR) + "/" + target)) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string text(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>{});
            ExpectTheReadersCalls(text);
            ExpectEachLineCopiesItsNote(text);
            ++seeds;
        }
    }
    EXPECT_GT(seeds, 50u);
}

}  // namespace
