#include "payload/CompactText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace Oxel {
namespace Payload {
namespace {

// Large enough that a big text takes few allocations, small enough that the
// last chunk's unused room stays negligible beside it.
constexpr std::size_t kLargestChunkBytes = std::size_t{1} << 20;
constexpr std::size_t kSmallestChunkBytes = 64;
// The most characters an int takes in decimal.
constexpr std::size_t kIntChars = 11;

bool IsPlain(char character) noexcept {
    const auto byte = static_cast<unsigned char>(character);
    return static_cast<unsigned char>(byte - 0x20) < 0x5F && byte != '"' && byte != '\\';
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two digits of `pair` (below 100) at `out`.
void WritePair(char* out, std::uint32_t pair) noexcept { std::memcpy(out, kDigitPairs + 2 * pair, 2); }

// The eight digits of `magnitude` (below 10^8), leading zeros included.
void WriteEightDigits(char* out, std::uint32_t magnitude) noexcept {
    const std::uint32_t high = magnitude / 10000;
    const std::uint32_t low = magnitude % 10000;
    WritePair(out, high / 100);
    WritePair(out + 2, high % 100);
    WritePair(out + 4, low / 100);
    WritePair(out + 6, low % 100);
}

// Writes `value` in decimal at `out` and returns the end of what was
// written. Up to eight digits are made at once, without a loop or a branch
// to guess, then moved into place past their leading zeros; the eight bytes
// moved may run past the digits, into room the caller reserved.
char* WriteDecimal(char* out, int value) noexcept {
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    constexpr std::uint32_t kEightDigits = 100000000u;
    if (magnitude >= kEightDigits) {
        const std::uint32_t top = magnitude / kEightDigits;
        if (top >= 10) {
            WritePair(out, top);
            out += 2;
        } else {
            *out++ = static_cast<char>('0' + top);
        }
        WriteEightDigits(out, magnitude % kEightDigits);
        return out + 8;
    }
    char digits[16] = {};
    WriteEightDigits(digits, magnitude);
    const std::size_t length = std::size_t{1} + (magnitude >= 10u) + (magnitude >= 100u) + (magnitude >= 1000u) +
                               (magnitude >= 10000u) + (magnitude >= 100000u) + (magnitude >= 1000000u) +
                               (magnitude >= 10000000u);
    std::memcpy(out, digits + 8 - length, 8);
    return out + length;
}

}  // namespace

CompactText::CompactText(std::size_t expectedBytes)
    : m_nextChunkBytes(std::clamp(expectedBytes, kSmallestChunkBytes, kLargestChunkBytes)) {}

void CompactText::Grow(std::size_t count) {
    // Room for the NUL that Take() adds, so a text of one chunk is handed
    // over without another copy.
    const std::size_t bytes = std::max(m_nextChunkBytes, count + 1);
    // Not value-initialised: every byte is written before it is read.
    Chunk chunk{std::unique_ptr<char[]>(new char[bytes]), 0};
    const std::size_t written = m_chunks.empty() ? 0 : static_cast<std::size_t>(m_pos - m_chunks.back().bytes.get());
    // Nothing changes until the chunk is in the list: should the list fail
    // to grow, the chunk is freed and the text stays as it was.
    m_chunks.push_back(std::move(chunk));
    if (m_chunks.size() > 1) m_chunks[m_chunks.size() - 2].size = written;
    m_pos = m_chunks.back().bytes.get();
    m_end = m_pos + bytes - 1;
    m_nextChunkBytes = std::min(2 * m_nextChunkBytes, kLargestChunkBytes);
}

void CompactText::Append(const char* characters, std::size_t count) {
    Reserve(count);
    std::memcpy(m_pos, characters, count);
    m_pos += count;
}

void CompactText::AppendInt(int value) {
    Reserve(kIntChars);
    m_pos = WriteDecimal(m_pos, value);
}

void CompactText::AppendString(const char* text) {
    const char* end = text;
    while (IsPlain(*end)) ++end;
    if (*end == '\0') {
        const auto length = static_cast<std::size_t>(end - text);
        Reserve(length + 2);
        *m_pos++ = '"';
        std::memcpy(m_pos, text, length);
        m_pos += length;
        *m_pos++ = '"';
        return;
    }
    const std::string escaped = nlohmann::json(std::string(text)).dump(
        /*indent=*/-1, /*indent_char=*/' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::strict);
    Append(escaped.data(), escaped.size());
}

void CompactText::Take(Oxel::UTF8String& into) {
    if (m_chunks.empty()) {
        into = "";
        return;
    }
    m_chunks.back().size = static_cast<std::size_t>(m_pos - m_chunks.back().bytes.get());
    if (m_chunks.size() == 1) {
        Chunk& only = m_chunks.front();
        only.bytes[only.size] = '\0';
        into = only.bytes.get();
    } else {
        std::size_t total = 0;
        for (const Chunk& chunk : m_chunks) total += chunk.size;
        const std::unique_ptr<char[]> whole(new char[total + 1]);
        char* next = whole.get();
        for (Chunk& chunk : m_chunks) {
            std::memcpy(next, chunk.bytes.get(), chunk.size);
            next += chunk.size;
            chunk.bytes.reset();
        }
        *next = '\0';
        into = whole.get();
    }
    m_chunks.clear();
    m_pos = m_end = nullptr;
}

}  // namespace Payload
}  // namespace Oxel
