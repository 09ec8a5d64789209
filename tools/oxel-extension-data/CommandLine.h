// The tool's command line: which subcommand to run, and on what.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace oxel_tool {

enum class Subcommand { kHelp, kVersion, kRead, kCheck, kWrite, kTypeIds };

enum class RecordKind { kPhantom, kFaceDelta };

struct Command {
    Subcommand subcommand = Subcommand::kHelp;
    RecordKind kind = RecordKind::kPhantom;
    // "-" is standard input, also the one input when none is named.
    std::vector<std::string> inputs;
    bool json = false;
    bool summary = false;
    // None given: every place.
    std::optional<std::size_t> maxPlaces;
    bool bPhantom = false;
};

// A command line that names no valid command; what() says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `args` are the arguments after the program name. Throws UsageError.
Command ParseCommandLine(const std::vector<std::string>& args);

const char* UsageText();

}  // namespace oxel_tool
