// The text a writer serialises into, piece by piece, in the compact form of
// every data text: no whitespace, strings escaped as the JSON library's
// strict compact dump escapes them.
//
// The text grows in chunks, so that growing never copies what is already
// written; Take() joins the chunks once, freeing each as it is copied, and
// hands the text over as a host string. So the text never takes more than
// about twice its size, and only while it is handed over.
#pragma once

#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace Oxel {
namespace Payload {

class CompactText {
public:
    // `expectedBytes` sizes the first chunk.
    explicit CompactText(std::size_t expectedBytes);
    CompactText(const CompactText&) = delete;
    CompactText& operator=(const CompactText&) = delete;
    ~CompactText() = default;

    // Every Append throws std::bad_alloc, leaving the text as it was.
    void Append(char character) {
        Reserve(1);
        *m_pos++ = character;
    }
    void Append(const char* characters, std::size_t count);
    // In decimal: a minus sign when negative, no leading zeros.
    void AppendInt(int value);
    // A JSON string of `text`'s characters up to its first NUL. Printable
    // ASCII with nothing to escape is copied as it is; any other text is
    // written by the JSON library itself, so that its escapes and its
    // type_error 316 for text that is not UTF-8 (which this throws) are the
    // library's own.
    void AppendString(const char* text);

    // Assigns the whole text to `into`; the builder is empty afterwards.
    void Take(Oxel::UTF8String& into);

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
    };

    void Reserve(std::size_t count) {
        if (static_cast<std::size_t>(m_end - m_pos) < count) Grow(count);
    }
    void Grow(std::size_t count);

    std::vector<Chunk> m_chunks;  // the last one is being written
    std::size_t m_nextChunkBytes;
    char* m_pos = nullptr;
    char* m_end = nullptr;
};

}  // namespace Payload
}  // namespace Oxel
