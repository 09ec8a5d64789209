// The tool's command line: which subcommand to run, and on what.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace oxel_tool {

enum class Subcommand { kHelp, kVersion, kRead, kCheck, kWrite, kTypeIds };

// The kind of record a subcommand reads, checks or writes.
enum class RecordKind { kPhantom, kFaceDelta };

struct Command {
    Subcommand subcommand = Subcommand::kHelp;
    RecordKind kind = RecordKind::kPhantom;
    // The inputs of read, check and write face-delta, in order; "-" is
    // standard input, which is also the one input when none is named.
    std::vector<std::string> inputs;
    // read: print the writer's own data text instead of the printed form.
    bool json = false;
    // check: print counts by kind of departure instead of each place.
    bool summary = false;
    // check: print at most this many places; none given, every place.
    std::optional<std::size_t> maxPlaces;
    // The flag of write phantom.
    bool bPhantom = false;
};

// A command line that names no valid command; what() says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command that `args` (the arguments after the program name) ask for.
// Options may stand before or after the subcommand and its arguments; "--"
// ends them, and "-" is an input. Throws UsageError.
Command ParseCommandLine(const std::vector<std::string>& args);

// The text that --help prints.
const char* UsageText();

}  // namespace oxel_tool
