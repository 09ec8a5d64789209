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

}  // namespace

void CompactText::Grow(std::size_t count) {
    const auto current = static_cast<std::size_t>(m_pos - CurrentBegin());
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

void CompactText::AppendString(const char* text) {
    // The length first: a word read past the NUL would read outside the
    // host's text.
    const std::size_t length = std::strlen(text);
    if (IsPlainName(text, length)) {
        Reserve(length + 2);
        *m_pos++ = '"';
        std::memcpy(m_pos, text, length);
        m_pos += length;
        *m_pos++ = '"';
        return;
    }
    const std::string escaped =
        nlohmann::json(std::string(text))
            .dump(
                /*indent=*/-1, /*indent_char=*/' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::strict);
    Append(escaped.data(), escaped.size());
}

void CompactText::Take(Oxel::UTF8String& into) {
    const auto current = static_cast<std::size_t>(m_pos - CurrentBegin());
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
        // The chunks are gone: the builder is emptied before the host copies
        // the whole, so that a throw there leaves it pointing at none of them.
        Restart();
        into = whole.get();
        return;
    }
    Restart();
}

void CompactText::Restart() noexcept {
    m_inlineSize = 0;
    m_written = 0;
    m_pos = m_inline;
    m_end = m_inline + kInlineBytes - 1;
}

}  // namespace Payload
}  // namespace Oxel
