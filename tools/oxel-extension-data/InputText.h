// Where the tool's input comes from: a named file, or standard input.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>

namespace oxel_tool {

// A file that cannot be read; what() says which file and why.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole content of the file at `path`, byte for byte; "-" reads
// `standardInput` instead. Throws InputError when there is no such
// file, it is a directory, or it cannot be opened or read.
std::string ReadInputText(const std::string& path, std::istream& standardInput);

}  // namespace oxel_tool
