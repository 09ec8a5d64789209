// Where the tool's input comes from and its output goes, with the system's
// reason kept when either fails.
#pragma once

#include <cerrno>
#include <cstdio>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace oxel_tool {

// An input that cannot be read; what() names it and the system's reason.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole content of the file at `path`, byte for byte; "-" reads
// `standardInput` instead. Throws InputError; std::bad_alloc.
std::string ReadInputText(const std::string& path, std::istream& standardInput);

// The process's standard input, binary also where the C runtime would
// translate line ends, whose reading throws InputError: a standard input
// that is a folder or closed is an error, not an empty text.
class StandardInputBuffer : public std::streambuf {
public:
    StandardInputBuffer();

protected:
    int_type underflow() override;

private:
    char m_bytes[1 << 16];
};

// Writes to `file` (which the C runtime buffers) and keeps the system's
// error of the first write that fails (a full disk: No space left on device).
class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(std::FILE* file) noexcept : m_file(file) {}

    // 0 while no write has failed.
    int Error() const noexcept { return m_error; }

protected:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    void Failed() noexcept {
        if (m_error == 0) m_error = errno != 0 ? errno : EIO;
    }

    std::FILE* m_file;
    int m_error = 0;
};

// Why `out` could not be written: the error its OutputBuffer kept, or an
// input/output error for a stream that keeps none.
std::string WriteFailureReason(const std::ostream& out);

}  // namespace oxel_tool
