#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>
#include <utility>

namespace oxel_tool {
namespace {

std::size_t PlaceCount(const std::string& given) {
    std::size_t count = 0;
    const char* const end = given.data() + given.size();
    const auto [last, error] = std::from_chars(given.data(), end, count);
    if (given.empty() || error != std::errc() || last != end) {
        throw UsageError("--max-places: expected a count of places (0 or more), not '" + given + "'");
    }
    return count;
}

RecordKind KindOf(const std::vector<std::string>& words, const std::string& command) {
    const std::string kind = words.size() > 1 ? words[1] : std::string();
    if (kind == "phantom") return RecordKind::kPhantom;
    if (kind == "face-delta") return RecordKind::kFaceDelta;
    if (kind.empty()) throw UsageError(command + ": expected phantom or face-delta");
    throw UsageError(command + ": unknown kind '" + kind + "' (expected phantom or face-delta)");
}

void ExpectNoMoreThan(const std::vector<std::string>& words, std::size_t count, const std::string& command) {
    if (words.size() > count) throw UsageError(command + ": unexpected argument '" + words[count] + "'");
}

std::vector<std::string> InputsAfter(const std::vector<std::string>& words, std::size_t used) {
    std::vector<std::string> inputs(words.begin() + static_cast<std::ptrdiff_t>(used), words.end());
    if (inputs.empty()) inputs.emplace_back("-");
    // Standard input has one text: read again, it would be empty.
    if (std::count(inputs.begin(), inputs.end(), "-") > 1) {
        throw UsageError("'-' (standard input) is given more than once");
    }
    return inputs;
}

struct Options {
    bool help = false;
    bool version = false;
    bool json = false;
    bool summary = false;
    std::optional<std::size_t> maxPlaces;
};

// Words that CLI11 would read, although they are none of the tool's
// options: a flag given a value (--json=true), -h with more after it
// (-hh), a word such as -1 (which it takes for a number), and
// --max-places= with its count in the next word.
void RefuseLooseOptions(std::vector<std::string>::const_iterator arg, std::vector<std::string>::const_iterator end) {
    for (; arg != end; ++arg) {
        if (*arg == "--max-places") {
            if (++arg == end) break;
            continue;
        }
        if (*arg == "--max-places=") PlaceCount("");
        const bool flagWithValue =
            arg->rfind("--", 0) == 0 && arg->find('=') != std::string::npos && arg->rfind("--max-places=", 0) != 0;
        const bool shortWord = arg->size() > 1 && (*arg)[0] == '-' && (*arg)[1] != '-' && *arg != "-h";
        if (flagWithValue || shortWord) throw UsageError("unknown option '" + *arg + "'");
    }
}

// The options, in any order among the words, which come back in order.
std::vector<std::string> SplitOptions(const std::vector<std::string>& args, Options& options) {
    const auto optionsEnd = std::find(args.begin(), args.end(), "--");
    RefuseLooseOptions(args.begin(), optionsEnd);
    CLI::App app;
    // On Windows CLI11 would take /path for an option.
    app.allow_windows_style_options(false);
    app.set_help_flag();
    app.allow_extras();
    for (const auto& [names, flag] : {std::pair{"-h,--help", &options.help}, std::pair{"--version", &options.version},
                                      std::pair{"--json", &options.json}, std::pair{"--summary", &options.summary}}) {
        app.add_flag(names, *flag);
    }
    std::vector<std::string> counts;
    app.add_option("--max-places", counts)->allow_extra_args(false);
    std::vector<std::string> words;
    app.add_option("words", words);
    try {
        app.parse(std::vector<std::string>(std::make_reverse_iterator(optionsEnd), args.rend()));
    } catch (const CLI::ArgumentMismatch&) {
        // The one option with a value, without it.
        throw UsageError("--max-places: expected a count of places");
    }
    for (const std::string& unknown : app.remaining()) throw UsageError("unknown option '" + unknown + "'");
    for (const std::string& count : counts) options.maxPlaces = PlaceCount(count);
    if (optionsEnd != args.end()) words.insert(words.end(), optionsEnd + 1, args.end());
    return words;
}

Command ParseWrite(Command command, const std::vector<std::string>& words) {
    command.subcommand = Subcommand::kWrite;
    if (command.kind == RecordKind::kFaceDelta) {
        ExpectNoMoreThan(words, 3, "write face-delta");
        command.inputs = InputsAfter(words, 2);
        return command;
    }
    const std::string flag = words.size() > 2 ? words[2] : std::string();
    if (flag != "true" && flag != "false") {
        throw UsageError(flag.empty() ? "write phantom: expected true or false"
                                      : "write phantom: expected true or false, not '" + flag + "'");
    }
    ExpectNoMoreThan(words, 3, "write phantom");
    command.bPhantom = flag == "true";
    return command;
}

}  // namespace

Command ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    const std::vector<std::string> words = SplitOptions(args, options);
    Command command;
    if (options.help) return command;
    if (options.version) {
        command.subcommand = Subcommand::kVersion;
        return command;
    }
    if (words.empty()) throw UsageError("no command given");
    const std::string& name = words[0];
    if (options.json && name != "read") throw UsageError("--json goes with read only");
    if (options.summary && name != "check") throw UsageError("--summary goes with check only");
    if (options.maxPlaces && name != "check") throw UsageError("--max-places goes with check only");
    if (name == "help" || name == "type-ids") {
        ExpectNoMoreThan(words, 1, name);
        if (name == "type-ids") command.subcommand = Subcommand::kTypeIds;
        return command;
    }
    if (name != "read" && name != "check" && name != "write") throw UsageError("unknown command '" + name + "'");
    command.kind = KindOf(words, name);
    if (name == "write") return ParseWrite(command, words);
    command.subcommand = name == "read" ? Subcommand::kRead : Subcommand::kCheck;
    command.inputs = InputsAfter(words, 2);
    command.json = options.json;
    command.summary = options.summary;
    command.maxPlaces = options.maxPlaces;
    return command;
}

const char* UsageText() {
    return R"(Usage: oxel-extension-data [option...] <command> [<argument>...]

Shows what the readers of oxel_processor_extension_data make of a record's
data text, checks a data text against the writers' own form, and makes data
texts with the writers.

Commands:
  read phantom [FILE...]      Print the phantom flag read from each data
                              text: true or false.
  read face-delta [FILE...]   Print the face delta map read from each data
                              text, in the printed form below.
  check phantom|face-delta [FILE...]
                              Read each data text as the library's reader
                              does and print, one a line, every place where
                              it departs from the writer's own form, as a
                              JSON Pointer, with what the reader did there;
                              then a summary line.
  write phantom true|false    Print the data text of a phantom flag record.
  write face-delta [FILE]     Print the data text of the face delta map that
                              FILE holds in the printed form.
  type-ids                    Print the four type identifiers, one a line: the
                              identifier, "stamped" (on the records the
                              library writes) or "published", and its name.

Options, before or after the command (-- ends them):
  --json            With read: print the writer's own data text for what was
                    read, the canonical form of the record.
  --summary         With check: instead of the places, print how many
                    departures of each kind were found, one kind a line
                    ("<count>: <kind>"), then the summary line.
  --max-places N    With check: print the first N places only (0: none),
                    then the summary line, which still counts them all.
  --version         Print the tool's version, the version of the library
                    code compiled into it (an installed library may be
                    another), and nlohmann json's.
  --help, -h        Print this help.

FILE is read whole; without FILE, or with -, standard input is read (once:
- may be given once only). With several FILEs, each one's output is headed
by its name. A FILE holds one data text; a line end at its very end, as
write prints one, is not part of it. A data text ends at its first NUL
byte, as a host string does. A data text that a reader cannot make sense of
is no error: read prints what the reader kept, false or the entries read
before the fault, and check says why. A text that is no JSON at all reads
as false or as a map without entries, as it does in the library, and read
then also says so on standard error, with the JSON library's reason; its
output and exit status are those of any other text.

Lines of check: "<JSON Pointer>: <what stands there>: <what the reader
does>", in the order the reader meets the places, a place's line before the
lines of what lies inside it (but for check phantom's (root) lines, which
tell what reading every member came to, and so come last); (root) is the
whole text. A line that starts
with "* " is a place where the library's reader consults the host's
assertion switch (and ignores its answer); no other line is. Byte positions
count from 1: byte 1 is the text's first byte, as in the JSON library's
"column". Bytes of the input that are not valid UTF-8 are shown as \xHH.

Printed form of a face delta: one line per entry, in the map's order,
  "<face data identifier>" [<id> <id> ...] [<id> ...] ...
Inside the quotes, \" \\ \n \r \t and \xHH stand for a quote, a backslash, a
line feed, a carriage return, a tab and the byte HH; every other character
stands for itself. Each [...] is one set of persistent identifiers, decimal
ints; [] is an empty set. A map without entries prints nothing; its data
text is null.

Exit status:
0 on success (for check: every text is exactly what the writer makes of
what was read); 3 when check found a text that departs from that form; 1
when an input cannot be read (a message names it and the system's reason;
the next FILE is still read) or the output cannot be written (a message
gives the system's reason); 2 when the command line is wrong. With several
FILEs, the worst: 1, then 3, then 0.
)";
}

}  // namespace oxel_tool
