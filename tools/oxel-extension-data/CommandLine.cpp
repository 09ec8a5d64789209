#include "CommandLine.h"

#include <cstddef>

namespace oxel_tool {
namespace {

// At most `count` arguments may follow the first `used` ones.
void ExpectAtMost(const std::vector<std::string>& args, std::size_t used, std::size_t count,
                  const std::string& command) {
    if (args.size() > used + count) {
        throw UsageError(command + ": unexpected argument '" + args[used + count] + "'");
    }
}

std::string OptionalInput(const std::vector<std::string>& args, std::size_t used) {
    return args.size() > used ? args[used] : std::string();
}

Command ParseRead(const std::vector<std::string>& args) {
    Command command;
    const std::string kind = args.size() > 1 ? args[1] : std::string();
    if (kind == "phantom") {
        command.subcommand = Subcommand::kReadPhantom;
    } else if (kind == "face-delta") {
        command.subcommand = Subcommand::kReadFaceDelta;
    } else if (kind.empty()) {
        throw UsageError("read: expected phantom or face-delta");
    } else {
        throw UsageError("read: unknown kind '" + kind + "' (expected phantom or face-delta)");
    }
    ExpectAtMost(args, 2, 1, "read " + kind);
    command.inputPath = OptionalInput(args, 2);
    return command;
}

Command ParseWrite(const std::vector<std::string>& args) {
    Command command;
    const std::string kind = args.size() > 1 ? args[1] : std::string();
    if (kind == "phantom") {
        command.subcommand = Subcommand::kWritePhantom;
        const std::string flag = args.size() > 2 ? args[2] : std::string();
        if (flag != "true" && flag != "false") {
            throw UsageError(flag.empty() ? "write phantom: expected true or false"
                                          : "write phantom: expected true or false, not '" + flag + "'");
        }
        ExpectAtMost(args, 2, 1, "write phantom");
        command.bPhantom = flag == "true";
    } else if (kind == "face-delta") {
        command.subcommand = Subcommand::kWriteFaceDelta;
        ExpectAtMost(args, 2, 1, "write face-delta");
        command.inputPath = OptionalInput(args, 2);
    } else if (kind.empty()) {
        throw UsageError("write: expected phantom or face-delta");
    } else {
        throw UsageError("write: unknown kind '" + kind + "' (expected phantom or face-delta)");
    }
    return command;
}

}  // namespace

Command ParseCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) throw UsageError("no command given");
    const std::string& name = args[0];
    if (name == "--help" || name == "-h" || name == "help") {
        ExpectAtMost(args, 1, 0, name);
        return Command{};
    }
    if (name == "read") return ParseRead(args);
    if (name == "write") return ParseWrite(args);
    if (name == "type-ids") {
        ExpectAtMost(args, 1, 0, name);
        Command command;
        command.subcommand = Subcommand::kTypeIds;
        return command;
    }
    throw UsageError("unknown command '" + name + "'");
}

const char* UsageText() {
    return R"(Usage: oxel-extension-data <command> [<argument>...]

Shows what the readers of oxel_processor_extension_data make of a record's
data text, and makes data texts with its writers.

Commands:
  read phantom [FILE]       Print the phantom flag read from the data text in
                            FILE: true or false.
  read face-delta [FILE]    Print the face delta map read from the data text
                            in FILE, in the printed form below.
  write phantom true|false  Print the data text of a phantom flag record.
  write face-delta [FILE]   Print the data text of the face delta map that
                            FILE holds in the printed form.
  type-ids                  Print the four type identifiers, one a line: the
                            identifier, "stamped" (on the records the library
                            writes) or "published", and its name.
  --help, -h                Print this help.

FILE is read whole; without FILE, or with -, standard input is read. A data
text that a reader cannot make sense of is no error: read prints what the
reader kept, false or the entries read before the fault.

Printed form of a face delta: one line per entry, in the map's order,
  "<face data identifier>" [<id> <id> ...] [<id> ...] ...
Inside the quotes, \" \\ \n \r \t and \xHH stand for a quote, a backslash, a
line feed, a carriage return, a tab and the byte HH; every other character
stands for itself. Each [...] is one set of persistent identifiers, decimal
ints; [] is an empty set. A map without entries prints nothing.

Exit status: 0 on success, 1 when the input cannot be read or written, 2
when the command line is wrong.
)";
}

}  // namespace oxel_tool
