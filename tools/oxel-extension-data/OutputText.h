// Where the tool's output goes: the process's standard output, with the
// system's reason kept when it cannot be written.
#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

namespace oxel_tool {

// The bytes written go to `file` as they come (the C runtime buffers them);
// the first write that fails keeps the system's error, so that the message
// can give the reason (writing to a full disk: No space left on device).
class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(std::FILE* file) noexcept : m_file(file) {}

    // The system's error of the first write that failed; 0 while none has.
    int Error() const noexcept { return m_error; }

protected:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    void Failed() noexcept;

    std::FILE* m_file;
    int m_error = 0;
};

// Why `out` could not be written, in the system's words: the error an
// OutputBuffer kept, or the system's word for an input/output error for a
// stream that keeps none.
std::string WriteFailureReason(const std::ostream& out);

}  // namespace oxel_tool
