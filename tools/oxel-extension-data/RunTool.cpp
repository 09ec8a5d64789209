#include "RunTool.h"

#include "CommandLine.h"
#include "InputText.h"
#include "PrintedForm.h"
#include "Subcommands.h"

#include <exception>

namespace oxel_tool {
namespace {

constexpr const char* kProgram = "oxel-extension-data";

std::string InputName(const std::string& path) { return path.empty() || path == "-" ? "standard input" : path; }

std::string Run(const Command& command, std::istream& in) {
    switch (command.subcommand) {
        case Subcommand::kHelp: return UsageText();
        case Subcommand::kReadPhantom: return ReadPhantom(ReadInputText(command.inputPath, in));
        case Subcommand::kReadFaceDelta: return ReadFaceDelta(ReadInputText(command.inputPath, in));
        case Subcommand::kWritePhantom: return WritePhantom(command.bPhantom);
        case Subcommand::kWriteFaceDelta: return WriteFaceDelta(ReadInputText(command.inputPath, in));
        case Subcommand::kTypeIds: return TypeIds();
    }
    return {};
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
    // Nothing is printed unless the whole output could be made.
    try {
        out << Run(command, in) << std::flush;
    } catch (const PrintedFormError& error) {
        err << kProgram << ": " << InputName(command.inputPath) << ", " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << kProgram << ": " << error.what() << '\n';
        return 1;
    }
    if (!out) {
        err << kProgram << ": cannot write the output\n";
        return 1;
    }
    return 0;
}

}  // namespace oxel_tool
