// Where the tool's input comes from: a named file, or standard input.
#pragma once

#include <cstdio>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace oxel_tool {

// An input that cannot be read; what() names it and gives the system's
// reason.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole content of the file at `path`, byte for byte; "-" reads
// `standardInput` instead. Throws InputError when the file cannot be
// opened or read, naming it and the system's reason; std::bad_alloc.
std::string ReadInputText(const std::string& path, std::istream& standardInput);

// The process's standard input as a stream of bytes, unchanged (binary
// also where the C runtime would translate line ends), whose reading
// throws InputError with the system's reason when the input cannot be
// read: a standard input that is a folder or closed is an error, not an
// empty text.
class StandardInputBuffer : public std::streambuf {
public:
    StandardInputBuffer();

protected:
    int_type underflow() override;

private:
    char m_bytes[1 << 16];
};

}  // namespace oxel_tool
