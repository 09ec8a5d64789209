#include "RunTool.h"

#include "CheckReport.h"
#include "CommandLine.h"
#include "InputText.h"
#include "PrintedForm.h"
#include "Subcommands.h"

#include <exception>

namespace oxel_tool {
namespace {

constexpr const char* kProgram = "oxel-extension-data";
constexpr int kCannotReadOrWrite = 1;
constexpr int kDeparts = 3;

std::string InputName(const std::string& input) { return input == "-" ? "standard input" : input; }

// 1 is worse than 3, and 3 worse than 0.
int Worst(int a, int b) {
    if (a == kCannotReadOrWrite || b == kCannotReadOrWrite) return kCannotReadOrWrite;
    return a > b ? a : b;
}

// A file holds one data text and, as the tool itself prints it, perhaps a
// line end: that line end is not part of the data text.
std::string DataTextOf(const std::string& contents) {
    if (contents.size() >= 2 && contents.compare(contents.size() - 2, 2, "\r\n") == 0) {
        return contents.substr(0, contents.size() - 2);
    }
    if (!contents.empty() && contents.back() == '\n') return contents.substr(0, contents.size() - 1);
    return contents;
}

// What read or check prints for one input's data text; 0 or 3.
int ReadOrCheck(const Command& command, const std::string& input, const std::string& text, std::ostream& out,
                std::ostream& err) {
    const bool phantom = command.kind == RecordKind::kPhantom;
    if (command.subcommand == Subcommand::kCheck) {
        const CheckReport report = phantom ? CheckPhantomText(text) : CheckFaceDeltaText(text);
        std::string printed;
        for (const CheckLine& line : report.lines) printed += line.text + '\n';
        out << printed << report.summary << '\n';
        return report.status;
    }
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        err << kProgram << ": " << InputName(input) << ": byte " << nul
            << ": the text ends at a NUL byte: the rest is not read\n";
    }
    out << (phantom ? ReadPhantom(text, command.json) : ReadFaceDelta(text, command.json));
    return 0;
}

int RunOnInputs(const Command& command, std::istream& in, std::ostream& out, std::ostream& err) {
    int status = 0;
    const bool headed = command.inputs.size() > 1;
    for (const std::string& input : command.inputs) {
        if (headed) out << InputName(input) << ":\n";
        try {
            const std::string text = ReadInputText(input, in);
            if (command.subcommand == Subcommand::kWrite) {
                out << WriteFaceDelta(text);
            } else {
                status = Worst(status, ReadOrCheck(command, input, DataTextOf(text), out, err));
            }
        } catch (const PrintedFormError& error) {
            err << kProgram << ": " << InputName(input) << ": " << error.what() << '\n';
            status = kCannotReadOrWrite;
        } catch (const std::exception& error) {
            err << kProgram << ": " << error.what() << '\n';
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

}  // namespace

int RunTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Command command;
    try {
        command = ParseCommandLine(args);
    } catch (const UsageError& error) {
        err << kProgram << ": " << error.what() << "\nRun '" << kProgram << " --help' for usage.\n";
        return 2;
    }
    int status = 0;
    try {
        status = Run(command, in, out, err);
        out.flush();
    } catch (const std::exception& error) {
        err << kProgram << ": " << error.what() << '\n';
        return kCannotReadOrWrite;
    }
    if (!out) {
        err << kProgram << ": cannot write the output\n";
        return kCannotReadOrWrite;
    }
    return status;
}

}  // namespace oxel_tool
