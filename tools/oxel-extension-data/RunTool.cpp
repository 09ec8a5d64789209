#include "RunTool.h"

#include "CheckReport.h"
#include "CommandLine.h"
#include "InputOutput.h"
#include "ShownText.h"
#include "Subcommands.h"

#include <algorithm>
#include <exception>
#include <new>

namespace oxel_tool {
namespace {

constexpr const char* kProgram = "oxel-extension-data";
constexpr int kCannotReadOrWrite = 1;

std::string InputName(const std::string& input) { return input == "-" ? "standard input" : ShownText(input); }

// 1 is worse than 3, and 3 worse than 0.
int Worst(int a, int b) {
    return a == kCannotReadOrWrite || b == kCannotReadOrWrite ? kCannotReadOrWrite : std::max(a, b);
}

// A file holds one data text and, as the tool itself prints it, perhaps a
// line end that is no part of it. Cut in place, so a large text is held once.
void CutToDataText(std::string& contents) {
    if (contents.empty() || contents.back() != '\n') return;
    contents.pop_back();
    if (!contents.empty() && contents.back() == '\r') contents.pop_back();
}

std::ostream& Say(std::ostream& err, const std::string& input) {
    return err << kProgram << ": " << InputName(input) << ": ";
}

// What read or check prints for one input's data text; 0 or 3. Check
// prints each line as soon as it has it.
int ReadOrCheck(const Command& command, const std::string& input, const std::string& text, std::ostream& out,
                std::ostream& err) {
    const bool phantom = command.kind == RecordKind::kPhantom;
    if (command.subcommand == Subcommand::kCheck) {
        CheckOutput output(out, command.maxPlaces, command.summary);
        const auto check = output.ByKind() ? (phantom ? CheckPhantomTextByKind : CheckFaceDeltaTextByKind)
                                           : (phantom ? CheckPhantomText : CheckFaceDeltaText);
        const CheckOutcome outcome = check(text, [&output](const CheckLine& line) { output.Line(line); });
        output.End(outcome.summary);
        return outcome.status;
    }
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        Say(err, input) << "byte " << nul + 1 << ": the text ends at a NUL byte: the rest is not read\n";
    }
    const Oxel::Notes::ParseFailure noJson = (phantom ? ReadPhantom : ReadFaceDelta)(text, command.json, out);
    // Told apart from a text that holds no entries, or false, on purpose.
    if (noJson.Failed()) {
        Say(err, input) << "text is no JSON: " << ShownText(noJson.message) << " (byte " << noJson.byte
                        << "): " << (phantom ? "the flag reads false" : "nothing is read") << '\n';
    }
    return 0;
}

int RunOnInputs(const Command& command, std::istream& in, std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& input : command.inputs) {
        if (command.inputs.size() > 1) out << InputName(input) << ":\n";
        // Each message names the input; the next input is read whatever
        // happened to this one.
        try {
            std::string text = ReadInputText(input, in);
            if (command.subcommand == Subcommand::kWrite) {
                out << WriteFaceDelta(text);
            } else {
                CutToDataText(text);
                status = Worst(status, ReadOrCheck(command, input, text, out, err));
            }
        } catch (const InputError& error) {
            err << kProgram << ": " << ShownText(error.what()) << '\n';
            status = kCannotReadOrWrite;
        } catch (const std::exception& error) {
            const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
            Say(err, input) << (outOfMemory ? std::string("out of memory") : ShownText(error.what())) << '\n';
            status = kCannotReadOrWrite;
        }
    }
    return status;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // What no input's own handling caught: memory that ran out outside any
    // input's reading, or while a message was made.
    try {
        Command command;
        try {
            command = ParseCommandLine(args);
        } catch (const UsageError& error) {
            err << kProgram << ": " << ShownText(error.what()) << "\nRun '" << kProgram << " --help' for usage.\n";
            return 2;
        }
        if (command.subcommand == Subcommand::kHelp) out << UsageText();
        if (command.subcommand == Subcommand::kVersion) out << Versions();
        if (command.subcommand == Subcommand::kTypeIds) out << TypeIds();
        if (command.subcommand == Subcommand::kWrite && command.kind == RecordKind::kPhantom) {
            out << WritePhantom(command.bPhantom);
        }
        // Only read, check and write face-delta have inputs.
        const int status = command.inputs.empty() ? 0 : RunOnInputs(command, in, out, err);
        if (out.flush()) return status;
        err << kProgram << ": cannot write the output: " << WriteFailureReason(out) << '\n';
    } catch (const std::bad_alloc&) {
        err << kProgram << ": out of memory\n";
    } catch (const std::exception& error) {
        try {
            err << kProgram << ": " << ShownText(error.what()) << '\n';
        } catch (const std::bad_alloc&) {
            err << kProgram << ": out of memory\n";
        }
    }
    return kCannotReadOrWrite;
}

}  // namespace oxel_tool
