#include "payload/CompactText.h"

#include "payload/CompactForm.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace Oxel {
namespace Payload {
namespace {

// The smallest chunk after the inline room: small texts past that room
// grow by a few allocations, not by one per eighth.
constexpr std::size_t kSmallestChunkBytes = 4096;
// The eight decimal digits of `magnitude` (below 10^8), leading zeros
// included, one a byte from the first at the lowest address, as values 0
// to 9. Made in registers, four lanes and then eight at once, so that the
// digits are stored with one write (a write of pieces read back as one word
// would stall on the store).
std::uint64_t EightDigits(std::uint32_t magnitude) noexcept {
    // Two lanes of 32 bits: the first four digits, the last four.
    const std::uint64_t quads = std::uint64_t{magnitude / 10000} | (std::uint64_t{magnitude % 10000} << 32);
    // Each below 10^4 split into two below 100, in lanes of 16 bits;
    // x * 10486 >> 20 is x / 100 for every x below 10^4.
    const std::uint64_t high = ((quads * 10486) >> 20) & 0x0000007F0000007Fu;
    const std::uint64_t pairs = high | ((quads - 100 * high) << 16);
    // Each below 100 split into two digits, in lanes of 8 bits;
    // y * 103 >> 10 is y / 10 for every y below 100.
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Fu;
    return tens | ((pairs - 10 * tens) << 8);
}

constexpr std::uint64_t kAsciiZeros = 0x3030303030303030u;

// Writes `value` in decimal at `out` and returns the end of what was
// written. Up to eight digits are made at once, without a loop or a branch
// to guess, and stored past their leading zeros with one write of eight
// bytes, which may run past the digits into room the caller reserved.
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
            *out++ = static_cast<char>('0' + top / 10);
            *out++ = static_cast<char>('0' + top % 10);
        } else {
            *out++ = static_cast<char>('0' + top);
        }
        const std::uint64_t word = EightDigits(magnitude % kEightDigits) + kAsciiZeros;
        std::memcpy(out, &word, 8);
        return out + 8;
    }
    const unsigned length = 1u + (magnitude >= 10u) + (magnitude >= 100u) + (magnitude >= 1000u) +
                            (magnitude >= 10000u) + (magnitude >= 100000u) + (magnitude >= 1000000u) +
                            (magnitude >= 10000000u);
    // Little-endian, as every target of the library is: the first digit
    // is the lowest byte, and the leading zeros are shifted out.
    const std::uint64_t word = (EightDigits(magnitude) + kAsciiZeros) >> (8 * (8 - length));
    std::memcpy(out, &word, 8);
    return out + length;
}

}  // namespace

void CompactText::Grow(std::size_t count) {
    const std::size_t current = static_cast<std::size_t>(m_pos - CurrentBegin());
    const std::size_t written = m_written + current;
    const std::size_t rest = m_chunks.empty() && m_leastBytes > written ? m_leastBytes - written : 0;
    const std::size_t bytes = std::max({kSmallestChunkBytes, written / 8, rest + 1, count + 1});
    // Not value-initialised: every byte is written before it is read.
    Chunk chunk{std::unique_ptr<char[]>(new char[bytes]), 0};
    // Nothing changes until the chunk is in the list: should the list fail
    // to grow, the chunk is freed and the text stays as it was.
    m_chunks.push_back(std::move(chunk));
    if (m_chunks.size() == 1) {
        m_inlineSize = current;
    } else {
        m_chunks[m_chunks.size() - 2].size = current;
    }
    m_written = written;
    m_pos = m_chunks.back().bytes.get();
    m_end = m_pos + bytes - 1;
}

void CompactText::Append(const char* characters, std::size_t count) {
    Reserve(count);
    std::memcpy(m_pos, characters, count);
    m_pos += count;
}

void CompactText::AppendInt(int value) {
    Reserve(kMostIdCharacters);
    m_pos = WriteDecimal(m_pos, value);
}

void CompactText::AppendString(const char* text) {
    const char* end = text;
    while (IsPlainNameByte(static_cast<unsigned char>(*end))) ++end;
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
    const std::size_t current = static_cast<std::size_t>(m_pos - CurrentBegin());
    if (m_chunks.empty()) {
        m_inline[current] = '\0';
        into = m_inline;
    } else {
        m_chunks.back().size = current;
        const std::unique_ptr<char[]> whole(new char[m_written + current + 1]);
        std::memcpy(whole.get(), m_inline, m_inlineSize);
        char* next = whole.get() + m_inlineSize;
        for (Chunk& chunk : m_chunks) {
            std::memcpy(next, chunk.bytes.get(), chunk.size);
            next += chunk.size;
            chunk.bytes.reset();
        }
        *next = '\0';
        m_chunks.clear();
        into = whole.get();
    }
    m_inlineSize = 0;
    m_written = 0;
    m_pos = m_inline;
    m_end = m_inline + kInlineBytes - 1;
}

}  // namespace Payload
}  // namespace Oxel
