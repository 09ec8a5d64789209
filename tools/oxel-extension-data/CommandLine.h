// The tool's command line: which subcommand to run, and on what.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace oxel_tool {

enum class Subcommand { kHelp, kReadPhantom, kReadFaceDelta, kWritePhantom, kWriteFaceDelta, kTypeIds };

struct Command {
    Subcommand subcommand = Subcommand::kHelp;
    // The input of read and write face-delta; empty for standard input.
    std::string inputPath;
    // The flag of write phantom.
    bool bPhantom = false;
};

// A command line that names no valid command; what() says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command that `args` (the arguments after the program name) ask for.
// Throws UsageError.
Command ParseCommandLine(const std::vector<std::string>& args);

// The text that --help prints.
const char* UsageText();

}  // namespace oxel_tool
