#include "RunTool.h"

#include "CheckReport.h"
#include "CommandLine.h"
#include "FaceDeltaRead.h"
#include "InputText.h"
#include "OutputText.h"
#include "PrintedForm.h"
#include "ShownText.h"
#include "Subcommands.h"

#include <exception>
#include <new>

namespace oxel_tool {
namespace {

constexpr const char* kProgram = "oxel-extension-data";
constexpr int kCannotReadOrWrite = 1;

std::string InputName(const std::string& input) { return input == "-" ? "standard input" : ShownText(input); }

// 1 is worse than 3, and 3 worse than 0.
int Worst(int a, int b) {
    if (a == kCannotReadOrWrite || b == kCannotReadOrWrite) return kCannotReadOrWrite;
    return a > b ? a : b;
}

// A file holds one data text and, as the tool itself prints it, perhaps a
// line end: that line end is not part of the data text. Cut in place, so
// that a large text is held once.
void CutToDataText(std::string& contents) {
    if (contents.size() >= 2 && contents.compare(contents.size() - 2, 2, "\r\n") == 0) {
        contents.resize(contents.size() - 2);
    } else if (!contents.empty() && contents.back() == '\n') {
        contents.pop_back();
    }
}

// What read or check prints for one input's data text; 0 or 3. Check
// prints each line as soon as it has it.
int ReadOrCheck(const Command& command, const std::string& input, const std::string& text, std::ostream& out,
                std::ostream& err) {
    const bool phantom = command.kind == RecordKind::kPhantom;
    if (command.subcommand == Subcommand::kCheck) {
        CheckOutput output(out, command.maxPlaces, command.summary);
        const CheckLines lines = [&output](const CheckLine& line) { output.Line(line); };
        const auto check = output.ByKind() ? (phantom ? CheckPhantomTextByKind : CheckFaceDeltaTextByKind)
                                           : (phantom ? CheckPhantomText : CheckFaceDeltaText);
        const CheckOutcome outcome = check(text, lines);
        output.End(outcome.summary);
        return outcome.status;
    }
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        err << kProgram << ": " << InputName(input) << ": byte " << nul + 1
            << ": the text ends at a NUL byte: the rest is not read\n";
    }
    Oxel::Notes::ParseFailure noJson;
    if (phantom) {
        out << ReadPhantom(text, command.json, noJson);
    } else {
        noJson = ReadFaceDelta(text, command.json, out);
    }
    // Told apart from a text that holds no entries, or false, on purpose.
    if (noJson.Failed()) {
        err << kProgram << ": " << InputName(input) << ": text is no JSON: " << ShownText(noJson.message) << " (byte "
            << noJson.byte << "): " << (phantom ? "the flag reads false" : "nothing is read") << '\n';
    }
    return 0;
}

int RunOnInputs(const Command& command, std::istream& in, std::ostream& out, std::ostream& err) {
    int status = 0;
    const bool headed = command.inputs.size() > 1;
    for (const std::string& input : command.inputs) {
        if (headed) out << InputName(input) << ":\n";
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
        } catch (const PrintedFormError& error) {
            err << kProgram << ": " << InputName(input) << ": " << ShownText(error.what()) << '\n';
            status = kCannotReadOrWrite;
        } catch (const InputError& error) {
            err << kProgram << ": " << ShownText(error.what()) << '\n';
            status = kCannotReadOrWrite;
        } catch (const std::bad_alloc&) {
            err << kProgram << ": " << InputName(input) << ": out of memory\n";
            status = kCannotReadOrWrite;
        } catch (const std::exception& error) {
            err << kProgram << ": " << InputName(input) << ": " << ShownText(error.what()) << '\n';
            status = kCannotReadOrWrite;
        }
    }
    return status;
}

int Run(const Command& command, std::istream& in, std::ostream& out, std::ostream& err) {
    switch (command.subcommand) {
        case Subcommand::kHelp: out << UsageText(); return 0;
        case Subcommand::kVersion: out << Versions(); return 0;
        case Subcommand::kTypeIds: out << TypeIds(); return 0;
        case Subcommand::kWrite:
            if (command.kind == RecordKind::kPhantom) {
                out << WritePhantom(command.bPhantom);
                return 0;
            }
            return RunOnInputs(command, in, out, err);
        case Subcommand::kRead:
        case Subcommand::kCheck: return RunOnInputs(command, in, out, err);
    }
    return 0;
}

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Command command;
    try {
        command = ParseCommandLine(args);
    } catch (const UsageError& error) {
        err << kProgram << ": " << ShownText(error.what()) << "\nRun '" << kProgram << " --help' for usage.\n";
        return 2;
    }
    const int status = Run(command, in, out, err);
    out.flush();
    if (!out) {
        err << kProgram << ": cannot write the output: " << WriteFailureReason(out) << '\n';
        return kCannotReadOrWrite;
    }
    return status;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // What no input's own handling caught: memory that ran out outside
    // any input's reading, or while a message was made. The messages here
    // are made without allocating.
    try {
        return RunCommandLine(args, in, out, err);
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
