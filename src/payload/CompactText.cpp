#include "payload/CompactText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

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
    return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
}

}  // namespace

CompactText::CompactText(std::size_t expectedBytes)
    : m_nextChunkBytes(std::clamp(expectedBytes, kSmallestChunkBytes, kLargestChunkBytes)) {}

void CompactText::Grow(std::size_t count) {
    // Room for the NUL that Take() adds, so a text of one chunk is handed
    // over without another copy.
    const std::size_t bytes = std::max(m_nextChunkBytes, count + 1);
    m_chunks.reserve(m_chunks.size() + 1);
    Chunk chunk{std::make_unique<char[]>(bytes), 0};
    if (!m_chunks.empty()) m_chunks.back().size = static_cast<std::size_t>(m_pos - m_chunks.back().bytes.get());
    m_pos = chunk.bytes.get();
    m_end = m_pos + bytes - 1;
    m_chunks.push_back(std::move(chunk));
    m_nextChunkBytes = std::min(2 * m_nextChunkBytes, kLargestChunkBytes);
}

void CompactText::Append(const char* characters, std::size_t count) {
    Reserve(count);
    std::memcpy(m_pos, characters, count);
    m_pos += count;
}

void CompactText::AppendInt(int value) {
    Reserve(kIntChars);
    m_pos = std::to_chars(m_pos, m_end, value).ptr;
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
        auto whole = std::make_unique<char[]>(total + 1);
        char* next = whole.get();
        for (Chunk& chunk : m_chunks) {
            std::memcpy(next, chunk.bytes.get(), chunk.size);
            next += chunk.size;
            chunk.bytes.reset();
        }
        *next = '\0';
        m_chunks.clear();
        into = whole.get();
    }
    m_chunks.clear();
    m_pos = m_end = nullptr;
}

}  // namespace Payload
}  // namespace Oxel
