// The text a writer serialises into, piece by piece, in the compact form of
// every data text: no whitespace, strings escaped as the JSON library's
// strict compact dump escapes them.
//
// A small text is written into room inside the builder itself and takes no
// allocation. One that outgrows that room moves into a first chunk sized
// for the whole text as far as it can be told (see the constructor), so
// that a text of a few KiB stays in one piece, handed over without a join.
// Beyond that the text goes on in chunks, each an eighth of what is
// written so far (a few KiB at least), so that growing never copies what is
// already written, the chunks number a few per doubling of the text, and
// the room left unused is at most an eighth of it, beside what each chunk
// leaves at its end when a piece asks for more room than is left. Take()
// joins the chunks once, freeing each as it is copied, and hands the text
// over as a host string: the text never takes much more than twice its
// size, and that only while it is handed over.
#pragma once

#include "payload/CompactForm.h"

#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace Oxel {
namespace Payload {

class CompactText {
public:
    // `leastBytes`, when the text is known to take at least that many, sizes
    // the first chunk, so that a large text starts with fewer chunks. A
    // guess above the text's size would be room wasted. `pieces`, when the
    // text is written as that many pieces of much the same size (a writer's
    // entries) each ended by EndPiece(), lets the text guess its size from
    // the pieces it holds when it outgrows the inline room; the guess sizes
    // the first chunk up to kMostGuessedBytes.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the inline room is written before it is read.
    explicit CompactText(std::size_t leastBytes = 0, std::size_t pieces = 0) noexcept
        : m_leastBytes(leastBytes), m_pieces(pieces), m_pos(m_inline), m_end(m_inline + kInlineBytes - 1) {}
    CompactText(const CompactText&) = delete;
    CompactText& operator=(const CompactText&) = delete;

    // Every Append throws std::bad_alloc, leaving the text as it was.
    void Append(char character) {
        Reserve(1);
        *m_pos++ = character;
    }
    void Append(const char* characters, std::size_t count) {
        Reserve(count);
        std::memcpy(m_pos, characters, count);
        m_pos += count;
    }
    // The characters of a JSON string of `text` up to its first NUL,
    // between its quotes. Printable ASCII with nothing to escape is copied
    // as it is, inline; any other text is written by the JSON library
    // itself, so that its escapes and its type_error 316 for text that is
    // not UTF-8 (which this throws) are the library's own.
    void AppendName(const char* text) {
        // The length first: a word read past the NUL would read outside the
        // caller's text.
        const std::size_t length = std::strlen(text);
        if (!IsPlainName(text, length)) {
            AppendEscapedName(text);
            return;
        }
        Append(text, length);
    }

    // Room for `count` characters at the end of the text: the caller writes
    // them from the pointer returned, then keeps what it wrote with Keep().
    // Throws std::bad_alloc, leaving the text as it was.
    char* Room(std::size_t count) {
        Reserve(count);
        return m_pos;
    }
    // Ends the text at `end`.
    // Precondition: `end` lies in the room Room() gave last, or at its end.
    void Keep(char* end) noexcept { m_pos = end; }

    // Ends one of the pieces the constructor was told of.
    void EndPiece() noexcept { ++m_piecesDone; }

    // Assigns the whole text to `into`; the builder is empty afterwards.
    void Take(Oxel::UTF8String& into);

private:
    // Enough for the records of a dozen entries, which most are.
    static constexpr std::size_t kInlineBytes = 2048;
    // The most a guess from the pieces makes the first chunk take: room for
    // a record of a hundred entries, and, where the pieces are not of one
    // size after all, the most room the guess can leave unused.
    static constexpr std::size_t kMostGuessedBytes = std::size_t{16} * 1024;

    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
    };

    void Reserve(std::size_t count) {
        if (static_cast<std::size_t>(m_end - m_pos) < count) Grow(count);
    }
    void Grow(std::size_t count);
    // The whole text's size as the pieces so far tell it, or 0.
    std::size_t GuessedBytes(std::size_t written) const noexcept;
    void AppendEscapedName(const char* text);
    char* CurrentBegin() noexcept { return m_chunks.empty() ? m_inline : m_chunks.back().bytes.get(); }

    // The text is in the inline room until it outgrows it, then in the
    // chunks, in order, the inline text moved to the start of the first; the
    // last chunk is being written. Each leaves room for the NUL that Take()
    // adds, so a text of one piece is handed over without another copy.
    char m_inline[kInlineBytes];
    std::vector<Chunk> m_chunks;
    std::size_t m_written = 0;  // in the chunks before the one being written
    std::size_t m_leastBytes;
    std::size_t m_pieces;
    std::size_t m_piecesDone = 0;
    char* m_pos;
    char* m_end;
};

}  // namespace Payload
}  // namespace Oxel
