// What read and check hold, by counting the bytes live at their peak: the
// text once, and beside it only what the library's own reading of it holds
// (the notes' walk, which read and check share), nothing of the tool's own
// per entry or per place: no host map, no copy of the text, no output made
// whole. A text of many elements, the reader's own included, is held to
// twice its size.
#include "RunTool.h"
#include "StreamedMap.h"

#include "notes/ReadWithNotes.h"

#include <oxel_test/CountingAllocator.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// About 2 MB: large enough that what is held per byte or per entry
// outweighs every fixed cost.
constexpr std::size_t kTextBytes = std::size_t{2} << 20;
constexpr std::size_t kFixedBytes = std::size_t{64} << 10;

// `element` repeated into a root array.
std::string RootArrayOf(const std::string& element) {
    std::string text = "[" + element;
    while (text.size() + element.size() + 2 < kTextBytes) text += "," + element;
    return text + "]";
}

// The writer's own form: many entries of small sets.
// A root object of entries, its names in order: "m0000000", "m0000001", ...
std::string RootObjectInNameOrder() {
    std::string text = "{";
    for (int entry = 0; text.size() < kTextBytes; ++entry) {
        std::string name = std::to_string(entry);
        name = "m" + std::string(7 - name.size(), '0') + name;
        text += (entry > 0 ? ",\"" : "\"") + name + "\":{\"" + name + "\":[[" + std::to_string(entry) + "]]}";
    }
    return text + "}";
}

std::string ValidMap() {
    std::string text = "[";
    for (int entry = 0; text.size() < kTextBytes; ++entry) {
        if (entry > 0) text += ',';
        text += "{\"face-" + std::to_string(entry) + "\":[[" + std::to_string(entry) + "," + std::to_string(-entry) +
                "],[" + std::to_string(entry * 7) + "]]}";
    }
    return text + "]";
}

// Output that is counted by its bytes, and not held.
class CountingSink : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    int_type overflow(int_type byte) override {
        ++bytes;
        return traits_type::not_eof(byte);
    }
    std::streamsize xsputn(const char* /*bytes*/, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
};

// The peak of the bytes live above those live before, while `run` runs.
template <class Run>
std::size_t PeakOf(Run run) {
    const std::size_t before = oxel_test::LiveBytes();
    oxel_test::ResetPeakLiveBytes();
    run();
    return oxel_test::PeakLiveBytes() - before;
}

// What the library's own reading of the text with notes holds at its peak,
// the text aside, with a map that keeps nothing.
std::size_t ReadersPeak(const std::string& text) {
    return PeakOf([&text] {
        oxel_tool::StreamedMap map([](const Oxel::UTF8String& /*key*/, const Oxel::PersistentIdSetSet& /*sets*/) {});
        Oxel::Notes::ReadFaceDeltaWithNotes(text.c_str(), text.c_str() + text.size(), map,
                                            [](const Oxel::Notes::FaceDeltaNote& /*note*/) {});
    });
}

struct MemoryCase {
    const char* name;
    std::string (*text)();
    // Whether the tool holds at most twice the text at its peak, all told:
    // a text of many elements, which the map is given one by one. Not a
    // text of one element, which the host's set list holds whole; nor one
    // of no strings, numbers or literals, whose every byte the JSON
    // library's lexer keeps, as much as the text again and more while its
    // buffer grows.
    bool withinTwice;
    // The most the notes' own reading may hold at its peak, per byte of the
    // text: today's figure and a tenth more. The tool's peak is bounded by
    // the reader's below, so a reader that held more would carry that bound
    // up with it; this one holds the reader to its own figure.
    double readerPerTextByte;
};

std::ostream& operator<<(std::ostream& out, const MemoryCase& row) { return out << row.name; }

class ToolMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(ToolMemory, HoldsTheTextOnceBesideTheReadersOwn) {
#if defined(_WIN32)
    // Each DLL allocates and frees through its own runtime there, the
    // host's too, so the bytes live in this program are not all counted.
    GTEST_SKIP() << "the host's DLL allocates through its own runtime on this platform";
#endif
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / (std::string("oxel-extension-data-memory-") + GetParam().name);
    std::size_t textBytes = 0;
    std::size_t reader = 0;
    {
        const std::string text = GetParam().text();
        textBytes = text.size();
        reader = ReadersPeak(text);
        EXPECT_LE(static_cast<double>(reader), GetParam().readerPerTextByte * static_cast<double>(textBytes))
            << "the notes' reading held " << reader << " B of a text of " << textBytes << " B";
        std::ofstream(file, std::ios::binary) << text;
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read", "face-delta"}, std::vector<std::string>{"read", "--json", "face-delta"},
          std::vector<std::string>{"check", "face-delta"},
          std::vector<std::string>{"check", "--summary", "face-delta"}}) {
        std::vector<std::string> withFile = args;
        withFile.push_back(file.string());
        SCOPED_TRACE(withFile[0] + " " + withFile[1]);
        CountingSink sink;
        std::ostream out(&sink);
        std::ostringstream err;
        std::istringstream in;
        int status = -1;
        const std::size_t peak = PeakOf([&] { status = oxel_tool::RunTool(withFile, in, out, err); });
        EXPECT_TRUE(status == 0 || status == 3) << err.str();
        // A few allocations of fixed size at most: the tool's own per input.
        EXPECT_LE(peak, textBytes + reader + kFixedBytes)
            << "text " << textBytes << " B, the reader's own " << reader << " B";
        if (GetParam().withinTwice) {
            EXPECT_LE(peak, 2 * textBytes) << "text " << textBytes << " B";
        }
    }
    fs::remove(file);
}

std::string RowName(const testing::TestParamInfo<MemoryCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Texts, ToolMemory,
    testing::Values(
        MemoryCase{"SkippedElements", [] { return RootArrayOf("[]"); }, false, 1.65},
        MemoryCase{"ValidMap", ValidMap, true, 0.8},
        // Each element put into name order, its key given again.
        MemoryCase{"ElementsOutOfNameOrder", [] { return RootArrayOf("{\"b\":[[1]],\"a\":[[2]]}"); }, true, 0.05},
        // Not within twice: the walk keeps every root member's
        // name and where it starts, to put them in name order,
        // but the notes are told and the map filled as it goes.
        MemoryCase{"RootObjectInNameOrder", RootObjectInNameOrder, false, 3.05},
        MemoryCase{"OneLargeSet", [] { return "[{\"a\":[" + RootArrayOf("1") + "]}]"; }, false, 6.6},
        MemoryCase{"NullSets", [] { return "[{\"a\":" + RootArrayOf("null") + "}]"; }, false, 11.7},
        // Read twice: once for the last sets of the key, once to print.
        MemoryCase{"OneKeyGivenAgainAndAgain", [] { return RootArrayOf("{\"a\":[[1]]}"); }, true, 0.06},
        MemoryCase{"StringIdentifiers", [] { return "[{\"a\":[" + RootArrayOf("\"\"") + "]}]"; }, false, 2.98}),
    RowName);

}  // namespace
