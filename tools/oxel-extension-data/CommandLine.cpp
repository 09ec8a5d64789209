/*
 * Turns the words after the program name into a Command, or throws UsageError at the first thing
 * found wrong. ParseCommandLine hands the words to SplitOptions, which refuses some spellings
 * CLI11 would accept, lets CLI11 fill in the option fields, and gives back the plain words. Those
 * are then read by position: the command, the kind, then a flag or the inputs. Options are read
 * before the command is known, so whether an option goes with the command is checked only
 * afterwards, in ParseCommandLine.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>

namespace oxel_tool {
namespace {

using Words = std::vector<std::string>;

// from_chars skips no blanks and takes no sign for an unsigned type, so "-1", "+1" and " 1" fail.
// "12x" parses as 12 but leaves `last` at the x, which the comparison with `end` catches; a count
// too large for size_t comes back as an error.
std::size_t PlaceCount(const std::string& given) {
    std::size_t count = 0;
    const char* const end = given.data() + given.size();
    const auto [last, error] = std::from_chars(given.data(), end, count);
    if (given.empty() || error != std::errc() || last != end) {
        throw UsageError("--max-places: expected a count of places (0 or more), not '" + given + "'");
    }
    return count;
}

// `count` includes the command word itself, so words[count] is the first one too many: for "help
// x" with a count of 1, the message names x.
void ExpectNoMoreThan(const Words& words, std::size_t count, const std::string& command) {
    if (words.size() > count) throw UsageError(command + ": unexpected argument '" + words[count] + "'");
}

// Words that CLI11 would read, although they are none of the tool's
// options: a flag given a value (--json=true), -h with more after it
// (-hh), a word such as -1 (which it takes for a number), and
// --max-places= with its count in the next word.
void RefuseLooseOptions(Words::const_iterator arg, Words::const_iterator end) {
    for (; arg != end; ++arg) {
        // The word after --max-places is its count, whatever it looks like, and is stepped over
        // here: "--max-places -1" is then refused by PlaceCount as a bad count, not here as an
        // unknown option. When nothing follows, the loop ends and CLI11 reports the lack.
        if (*arg == "--max-places") {
            if (++arg == end) break;
            continue;
        }
        // An empty count always makes PlaceCount throw; it is called for its message.
        if (*arg == "--max-places=") PlaceCount("");
        const bool flagWithValue =
            arg->rfind("--", 0) == 0 && arg->find('=') != std::string::npos && arg->rfind("--max-places=", 0) != 0;
        // A lone "-" has size 1 and passes, since it names standard input.
        const bool shortWord = arg->size() > 1 && (*arg)[0] == '-' && (*arg)[1] != '-' && *arg != "-h";
        if (flagWithValue || shortWord) throw UsageError("unknown option '" + *arg + "'");
    }
}

// Reads the options into `command` and returns the other words, in order;
// none for --help or --version, which take no command.
std::optional<Words> SplitOptions(const Words& args, Command& command) {
    // Options stand anywhere before "--".
    const auto optionsEnd = std::find(args.begin(), args.end(), "--");
    // This has to come before the parse, which would accept these words. Words from "--" on are
    // not looked at, so a file may have any name there.
    RefuseLooseOptions(args.begin(), optionsEnd);
    bool help = false;
    bool version = false;
    // A vector lets the option be given more than once: each count is checked below, and the last
    // one stays in maxPlaces.
    Words counts;
    Words words;
    CLI::App app;
    // On Windows CLI11 would take /path for an option.
    app.allow_windows_style_options(false);
    // Called without a name, this removes CLI11's own help flag, so that -h and --help can be
    // added as plain flags that set `help` instead of ending the parse with an exception.
    app.set_help_flag();
    // Options CLI11 does not know are gathered in remaining() instead of throwing, so that the
    // loop below can report the first in the tool's own words.
    app.allow_extras();
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    app.add_flag("--json", command.json);
    app.add_flag("--summary", command.summary);
    // Without allow_extra_args(false) a vector option would go on taking words: in "--max-places 3
    // check phantom" the command would be read as counts.
    app.add_option("--max-places", counts)->allow_extra_args(false);
    app.add_option("words", words);
    try {
        // CLI11 takes a vector of arguments last word first. The reverse range starts just before
        // optionsEnd, so "read --json -- x" is passed as "--json", "read", without the "--" or
        // what follows it.
        app.parse(Words(std::make_reverse_iterator(optionsEnd), args.rend()));
    } catch (const CLI::ArgumentMismatch&) {
        throw UsageError("--max-places: expected a count of places");
    }
    for (const std::string& unknown : app.remaining()) throw UsageError("unknown option '" + unknown + "'");
    for (const std::string& count : counts) command.maxPlaces = PlaceCount(count);
    // What follows "--" is appended after the words CLI11 found, which keeps the order given; the
    // "--" itself is dropped.
    if (optionsEnd != args.end()) words.insert(words.end(), optionsEnd + 1, args.end());
    // Help wins when both flags are given, and needs no assignment because kHelp is the default.
    // Unknown options and bad counts have thrown by now, so --help does not excuse them.
    if (version && !help) command.subcommand = Subcommand::kVersion;
    if (help || version) return std::nullopt;
    return words;
}

// Needs words[0], which the caller has made sure of. Returning means that words[1] exists, since a
// missing kind reads as "" and throws; the caller relies on this when it skips two words.
RecordKind KindOf(const Words& words) {
    const std::string kind = words.size() > 1 ? words[1] : "";
    if (kind == "phantom" || kind == "face-delta")
        return kind == "phantom" ? RecordKind::kPhantom : RecordKind::kFaceDelta;
    if (kind.empty()) throw UsageError(words[0] + ": expected phantom or face-delta");
    throw UsageError(words[0] + ": unknown kind '" + kind + "' (expected phantom or face-delta)");
}

// The spelling must match exactly. The flag is checked before surplus words are, so "write phantom
// yes x" complains of yes, not of x.
bool PhantomFlag(const Words& words) {
    const std::string flag = words.size() > 2 ? words[2] : "";
    if (flag != "true" && flag != "false") {
        throw UsageError("write phantom: expected true or false" + (flag.empty() ? "" : ", not '" + flag + "'"));
    }
    ExpectNoMoreThan(words, 3, "write phantom");
    return flag == "true";
}

}  // namespace

// The order of the checks decides which message a line with several mistakes gets: a misplaced
// option is reported before an unknown command, and an unknown command before its kind.
Command ParseCommandLine(const Words& args) {
    Command command;
    const std::optional<Words> given = SplitOptions(args, command);
    // No words means --help or --version, and SplitOptions has already set the subcommand.
    if (!given) return command;
    const Words& words = *given;
    if (words.empty()) throw UsageError("no command given");
    const std::string& name = words[0];
    if (command.json && name != "read") throw UsageError("--json goes with read only");
    if (command.summary && name != "check") throw UsageError("--summary goes with check only");
    if (command.maxPlaces && name != "check") throw UsageError("--max-places goes with check only");
    if (name == "help" || name == "type-ids") {
        ExpectNoMoreThan(words, 1, name);
        // For "help" the subcommand keeps its default, kHelp.
        if (name == "type-ids") command.subcommand = Subcommand::kTypeIds;
        return command;
    }
    if (name != "read" && name != "check" && name != "write") throw UsageError("unknown command '" + name + "'");
    command.kind = KindOf(words);
    command.subcommand = name == "read" ? Subcommand::kRead : name == "check" ? Subcommand::kCheck : Subcommand::kWrite;
    // This form reads no input, so `inputs` stays empty and the "-" default below is not reached.
    if (name == "write" && command.kind == RecordKind::kPhantom) {
        command.bPhantom = PhantomFlag(words);
        return command;
    }
    // Three words leave room for one input at most; read and check take as many as are given.
    if (name == "write") ExpectNoMoreThan(words, 3, "write face-delta");
    command.inputs.assign(words.begin() + 2, words.end());
    if (command.inputs.empty()) command.inputs.emplace_back("-");
    // Standard input has one text: read again, it would be empty.
    if (std::count(command.inputs.begin(), command.inputs.end(), "-") > 1) {
        throw UsageError("'-' (standard input) is given more than once");
    }
    return command;
}

// The parser takes nothing from this text: a command, kind or option changed in the functions
// above has to be changed here by hand.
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
                              Print each place where a data text departs from
                              the writer's form (a JSON Pointer and what the
                              reader did there), then a summary line.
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
  --max-places N    With check: print the first N places only (0: none);
                    the summary line still counts them all.
  --version         Print the versions of the tool, of the library code
                    built into it (an installed one may be another), and of
                    nlohmann json.
  --help, -h        Print this help.

FILE is read whole; without FILE, or with -, standard input is read (once
only). With several FILEs, each one's output is headed by its name. A FILE
holds one data text (a line end at its very end, as write prints one, is no
part of it), which ends at its first NUL byte, as a host string does. A text
that a reader cannot make sense of is no error: read prints what the reader
kept, and check says why. A text that is no JSON at all reads as false or
as an empty map, as in the library; read then also says so on standard error.

Lines of check: "<JSON Pointer>: <what stands there>: <what the reader
does>", in the order the reader meets the places, a place before what lies
inside it (but check phantom's (root) lines, which tell what reading every
member came to, come last); (root) is the whole text. A line that starts
with "* " is a place where the library's reader consults the host's
assertion switch (and ignores its answer); no other line is. Byte positions
count from 1, as in the JSON library's "column"; bytes that are not valid
UTF-8 are shown as \xHH.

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
when an input cannot be read (the next FILE is still read) or the output
cannot be written, with a message giving the system's reason; 2 when the
command line is wrong. With several FILEs, the worst: 1, then 3, then 0.
)";
}

}  // namespace oxel_tool
