#include "InputText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <system_error>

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

std::string ReadAll(std::istream& input) {
    std::string text(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>{});
    if (input.bad()) throw InputError("cannot read standard input: reading failed");
    return text;
}

}  // namespace

std::string ReadInputText(const std::string& path, std::istream& standardInput) {
    if (path == "-") return ReadAll(standardInput);

    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        const int error = errno;
        // Some systems refuse to open a folder at all; say what it is.
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) CannotRead(Quoted(path), EISDIR);
        CannotRead(Quoted(path), error != 0 ? error : EIO);
    }
    // A file's size, where it has one, is all the text takes: no growth.
    std::string text;
    std::error_code sizeUnknown;
    const auto size = std::filesystem::file_size(path, sizeUnknown);
    if (!sizeUnknown) text.reserve(static_cast<std::size_t>(size));
    char bytes[1 << 16];
    for (;;) {
        const std::size_t read = std::fread(bytes, 1, sizeof bytes, file.get());
        text.append(bytes, read);
        if (read == sizeof bytes) continue;
        if (std::ferror(file.get())) CannotRead(Quoted(path), errno != 0 ? errno : EIO);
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
    if (read == 0) {
        if (std::ferror(stdin)) {
            const int error = errno != 0 ? errno : EIO;
            std::clearerr(stdin);
            CannotRead("standard input", error);
        }
        return traits_type::eof();
    }
    setg(m_bytes, m_bytes, m_bytes + read);
    return traits_type::to_int_type(*gptr());
}

}  // namespace oxel_tool
