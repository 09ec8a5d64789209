/*
 * Passes a stream's bytes on to a C file and remembers why the first write failed, so that
 * WriteFailureReason can later put that error into words.
 */
#include "OutputText.h"

#include <cerrno>
#include <cstring>

namespace oxel_tool {

void OutputBuffer::Failed() noexcept {
    // Later failures leave the first error in place; an errno still 0 is kept as EIO, since 0 in
    // m_error means no failure.
    if (m_error == 0) m_error = errno != 0 ? errno : EIO;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type byte) {
    if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
    // Cleared so that Failed() cannot pick up an errno left by an earlier call.
    errno = 0;
    if (std::fputc(traits_type::to_char_type(byte), m_file) == EOF) {
        Failed();
        return traits_type::eof();
    }
    return byte;
}

std::streamsize OutputBuffer::xsputn(const char* bytes, std::streamsize count) {
    errno = 0;
    const std::size_t written = std::fwrite(bytes, 1, static_cast<std::size_t>(count), m_file);
    if (written != static_cast<std::size_t>(count)) Failed();
    return static_cast<std::streamsize>(written);
}

int OutputBuffer::sync() {
    errno = 0;
    if (std::fflush(m_file) == 0) return 0;
    Failed();
    return -1;
}

std::string WriteFailureReason(const std::ostream& out) {
    const auto* buffer = dynamic_cast<const OutputBuffer*>(out.rdbuf());
    const int error = buffer != nullptr && buffer->Error() != 0 ? buffer->Error() : EIO;
    // The tool writes on one thread, so strerror's shared buffer is safe.
    // NOLINTNEXTLINE(concurrency-mt-unsafe)
    return std::strerror(error);
}

}  // namespace oxel_tool
