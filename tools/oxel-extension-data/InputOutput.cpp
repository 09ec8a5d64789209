#include "InputOutput.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace oxel_tool {
namespace {

// The tool reads its inputs on one thread, so strerror's shared buffer is
// safe here and exists on every system the tool is built for.
// NOLINTNEXTLINE(concurrency-mt-unsafe)
std::string Reason(int error) { return std::strerror(error); }

[[noreturn]] void CannotRead(const std::string& name, int error) {
    throw InputError("cannot read " + name + ": " + Reason(error));
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

struct FileCloser {
    // A file opened only for reading has nothing left to lose at its close.
    void operator()(std::FILE* file) const noexcept { (void)std::fclose(file); }
};

// A stream has no size to reserve, and a string grown as it comes would
// hold up to twice the text, three times while it moves: the text is read
// in blocks and joined once, so it is held once when reading is over.
std::string ReadAll(std::istream& input) {
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::vector<std::string> blocks;
    std::size_t size = 0;
    for (;;) {
        std::string block(kBlock, '\0');
        const auto read = static_cast<std::size_t>(input.rdbuf()->sgetn(block.data(), kBlock));
        if (read == 0) break;
        block.resize(read);
        size += read;
        blocks.push_back(std::move(block));
    }
    if (input.bad()) throw InputError("cannot read standard input: reading failed");
    std::string text;
    text.reserve(size);
    for (std::string& block : blocks) {
        text += block;
        std::string().swap(block);
    }
    return text;
}

}  // namespace

std::string ReadInputText(const std::string& path, std::istream& standardInput) {
    if (path == "-") return ReadAll(standardInput);

    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        const int error = errno != 0 ? errno : EIO;
        std::error_code ignored;
        // Some systems refuse to open a folder at all; say what it is.
        CannotRead(Quoted(path), std::filesystem::is_directory(path, ignored) ? EISDIR : error);
    }
    // Read in place: a file's size, where it has one, and a byte to see its
    // end is all the text takes; a file of no known size grows as it comes.
    std::error_code sizeUnknown;
    const auto size = std::filesystem::file_size(path, sizeUnknown);
    std::string text(sizeUnknown ? 0 : static_cast<std::size_t>(size) + 1, '\0');
    for (std::size_t held = 0;;) {
        if (held == text.size()) text.resize(held + (std::size_t{1} << 16));
        const std::size_t read = std::fread(text.data() + held, 1, text.size() - held, file.get());
        held += read;
        if (held == text.size()) continue;
        if (std::ferror(file.get())) CannotRead(Quoted(path), errno != 0 ? errno : EIO);
        text.resize(held);
        return text;
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): a byte is read only after fread stores it.
StandardInputBuffer::StandardInputBuffer() {
#ifdef _WIN32
    // The data text's bytes, not the console's line ends.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    setg(m_bytes, m_bytes, m_bytes);
}

StandardInputBuffer::int_type StandardInputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    errno = 0;
    const std::size_t read = std::fread(m_bytes, 1, sizeof m_bytes, stdin);
    if (read == 0 && std::ferror(stdin)) {
        const int error = errno != 0 ? errno : EIO;
        std::clearerr(stdin);
        CannotRead("standard input", error);
    }
    if (read == 0) return traits_type::eof();
    setg(m_bytes, m_bytes, m_bytes + read);
    return traits_type::to_int_type(*gptr());
}

OutputBuffer::int_type OutputBuffer::overflow(int_type byte) {
    if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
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
    return Reason(error);
}

}  // namespace oxel_tool
