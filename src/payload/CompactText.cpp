#include "payload/CompactText.h"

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
    std::size_t bytes = std::max({kSmallestChunkBytes, written / 8, count + 1});
    const bool first = m_chunks.empty();
    if (first) {
        // The inline text moves to the start of the first chunk.
        const std::size_t whole = std::max(m_leastBytes, GuessedBytes(written));
        bytes = current + std::max(bytes, (whole > written ? whole - written : 0) + 1);
    }
    // Not value-initialised: every byte is written before it is read.
    Chunk chunk{std::unique_ptr<char[]>(new char[bytes]), 0};
    // Nothing changes until the chunk is in the list: should the list fail
    // to grow, the chunk is freed and the text stays as it was.
    m_chunks.push_back(std::move(chunk));
    char* begin = m_chunks.back().bytes.get();
    if (first) {
        std::memcpy(begin, m_inline, current);
        m_pos = begin + current;
    } else {
        m_chunks[m_chunks.size() - 2].size = current;
        m_written = written;
        m_pos = begin;
    }
    m_end = begin + bytes - 1;
}

std::size_t CompactText::GuessedBytes(std::size_t written) const noexcept {
    if (m_piecesDone == 0 || m_pieces <= m_piecesDone) return 0;
    // All the pieces at the mean size of those written, and half as much
    // again: the first few are not all of the mean size. A guess beyond the
    // bound is the bound.
    const std::size_t each = written / m_piecesDone + 1;
    if (m_pieces > kMostGuessedBytes / each) return kMostGuessedBytes;
    const std::size_t guessed = each * m_pieces;
    return std::min(guessed + guessed / 2, kMostGuessedBytes);
}

void CompactText::AppendEscapedName(const char* text) {
    const std::string escaped =
        nlohmann::json(std::string(text))
            .dump(
                /*indent=*/-1, /*indent_char=*/' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::strict);
    // Without the quotes around it.
    Append(escaped.data() + 1, escaped.size() - 2);
}

void CompactText::Take(Oxel::UTF8String& into) {
    // Every piece leaves room for the NUL.
    *m_pos = '\0';
    const char* text = m_inline;
    std::unique_ptr<char[]> whole;
    if (!m_chunks.empty()) {
        if (m_chunks.size() == 1) {
            // One piece: the host copies it where it is.
            whole = std::move(m_chunks.back().bytes);
        } else {
            m_chunks.back().size = static_cast<std::size_t>(m_pos - m_chunks.back().bytes.get());
            whole.reset(new char[m_written + m_chunks.back().size + 1]);
            char* next = whole.get();
            for (Chunk& chunk : m_chunks) {
                std::memcpy(next, chunk.bytes.get(), chunk.size);
                next += chunk.size;
                chunk.bytes.reset();
            }
            *next = '\0';
            m_written = 0;
        }
        text = whole.get();
        // The builder is emptied before the host copies the text, so that a
        // throw there leaves it pointing at no chunk.
        m_chunks.clear();
        m_end = m_inline + kInlineBytes - 1;
    }
    m_piecesDone = 0;
    m_pos = m_inline;
    into = text;
}

}  // namespace Payload
}  // namespace Oxel
