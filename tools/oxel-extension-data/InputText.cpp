#include "InputText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace oxel_tool {
namespace {

std::string ReadAll(std::istream& input) {
    return std::string(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

}  // namespace

std::string ReadInputText(const std::string& path, std::istream& standardInput) {
    if (path == "-") return ReadAll(standardInput);

    // Asked before opening, because a stream that fails to open cannot tell
    // a missing file from an unreadable one.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        throw InputError("cannot read '" + path + "': no such file");
    }
    if (status.type() == std::filesystem::file_type::directory) {
        throw InputError("cannot read '" + path + "': it is a directory");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) throw InputError("cannot read '" + path + "': it cannot be opened");
    std::string text = ReadAll(file);
    if (file.bad()) throw InputError("cannot read '" + path + "': reading failed");
    return text;
}

}  // namespace oxel_tool
