// The tool run through its own entry function, with in-memory streams, as
// a table row states it: arguments, standard input, and the exit status,
// standard output and standard error expected.
#pragma once

#include "RunTool.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tool_test {

// The folders the rows name files in; "@data/" and "@samples/" in a row's
// arguments and expected output stand for them.
inline std::string DataDir() { return OXEL_TOOL_TEST_DATA_DIR; }
inline std::string SamplesDir() { return OXEL_SAMPLES_DIR; }

inline std::string WithFolders(std::string text) {
    for (const auto& [mark, folder] : {std::pair<std::string, std::string>{"@data/", DataDir() + "/"},
                                       std::pair<std::string, std::string>{"@samples/", SamplesDir() + "/"}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + folder.size())) {
            text.replace(at, mark.size(), folder);
        }
    }
    return text;
}

struct Outcome {
    int status;
    std::string out;
    std::string err;

    bool operator==(const Outcome& other) const {
        return status == other.status && out == other.out && err == other.err;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "exit " << outcome.status << "\nstdout:\n" << outcome.out << "stderr:\n" << outcome.err;
}

inline Outcome Invoke(std::vector<std::string> args, const std::string& input = "") {
    for (std::string& arg : args) arg = WithFolders(arg);
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = oxel_tool::RunTool(args, in, out, err);
    return Outcome{status, out.str(), err.str()};
}

}  // namespace tool_test
