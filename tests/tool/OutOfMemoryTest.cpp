// Memory that runs out anywhere while the tool reads, checks or prints a
// file: the tool names the file, goes on with the next one, and lets no
// failure out of its entry function.
#include "FailingNew.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using tool_test::g_allocations;
using tool_test::g_failing;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun RunWithFailureAt(const std::vector<std::string>& args, std::size_t nth) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    if (nth != 0) g_failing = g_allocations + nth;
    int status = -1;
    try {
        status = oxel_tool::RunTool(args, in, out, err);
    } catch (...) {
        g_failing = 0;
        ADD_FAILURE() << "a failure left the tool";
        return ToolRun{status, out.str(), err.str()};
    }
    g_failing = 0;
    return ToolRun{status, out.str(), err.str()};
}

TEST(ToolOutOfMemory, NamesTheFileAndGoesOnWithTheNext) {
    const std::string sample = tool_test::SamplesDir() + "/face-delta.json";
    const std::vector<std::string> args{"check", "face-delta", sample, sample};
    const std::string summary = "4 entries read, no departures: exactly the writer's own form\n";
    const std::size_t before = g_allocations;
    const ToolRun clean = RunWithFailureAt(args, 0);
    const std::size_t allocations = g_allocations - before;
    ASSERT_EQ(clean.status, 0);
    ASSERT_EQ(clean.out, sample + ":\n" + summary + sample + ":\n" + summary);

    std::size_t namedTheFile = 0;
    for (std::size_t nth = 1; nth <= allocations; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth));
        const ToolRun run = RunWithFailureAt(args, nth);
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status;
        if (run.err == "oxel-extension-data: " + sample + ": out of memory\n") {
            ++namedTheFile;
            EXPECT_EQ(run.status, 1);
            // The other file was checked whole.
            EXPECT_NE(run.out.find(sample + ":\n" + summary), std::string::npos) << run.out;
        }
    }
    EXPECT_GT(namedTheFile, 0u);
}

}  // namespace
