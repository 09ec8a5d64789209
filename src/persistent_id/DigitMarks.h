// Which bytes of a text are digits, many bytes at once: the fast path's
// digit tests. A run of digits ends at its first byte that is no digit, and
// with the marks of 64 bytes at hand that end is one shift and one count of
// trailing zeros away, which no load of the text has to wait for.
#pragma once

#include "port/Bits.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace DigitBytes {

// The bytes of `word` XORed with '0': 0 to 9 for a digit, 10 or more for
// any other byte.
constexpr std::uint64_t Values(std::uint64_t word) noexcept { return word ^ (Port::kOnes * '0'); }

// The high bit of each byte that is no digit, of values from Values(),
// exact for every byte: adding 0x76 to a byte's low seven bits (no carry
// can cross a byte) or its own high bit shows a value of 10 or more.
constexpr std::uint64_t NotDigits(std::uint64_t values) noexcept {
    using Port::kOnes;
    return (((values & (kOnes * 0x7F)) + kOnes * 0x76) | values) & Port::kHighBits;
}

}  // namespace DigitBytes

// One bit for each of the 64 bytes at `p`, the first the lowest, set where
// the byte is no digit: eight words, each one's high bits gathered into a
// byte (bit k of the product's top byte is the high bit of byte k).
inline std::uint64_t NotDigitMarksByWords(const char* p) noexcept {
    std::uint64_t marks = 0;
    for (std::size_t word = 0; word < 8; ++word) {
        const std::uint64_t high = DigitBytes::NotDigits(DigitBytes::Values(Port::Word(p + 8 * word)));
        marks |= ((high >> 7) * 0x0102040810204080u >> 56) << (8 * word);
    }
    return marks;
}

// The same marks, sixteen bytes at a time where the target has SSE2: a
// byte minus ('0' + 128) is -128 to -119, as a signed byte, exactly for a
// digit, and greater for every other byte.
inline std::uint64_t NotDigitMarks(const char* p) noexcept {
#if defined(OXEL_PORT_SSE2)
    const __m128i shift = _mm_set1_epi8(static_cast<char>('0' + 128));
    const __m128i lastDigit = _mm_set1_epi8(static_cast<char>(-128 + 9));
    std::uint64_t marks = 0;
    for (std::size_t part = 0; part < 4; ++part) {
        // Copied, as the words are: an unaligned load.
        __m128i bytes;
        std::memcpy(&bytes, p + 16 * part, sizeof bytes);
        const __m128i notDigit = _mm_cmpgt_epi8(_mm_sub_epi8(bytes, shift), lastDigit);
        marks |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(notDigit))} << (16 * part);
    }
    return marks;
#else
    return NotDigitMarksByWords(p);
#endif
}

// The marks of 64 bytes of a text from a base, for reading the runs of
// digits that start within them, taken again every kAhead bytes or so.
class DigitMarks {
public:
    // Bytes that must follow the base to take marks there: the 64 marked
    // and the 16 that two words of an identifier at the last place covered
    // reach.
    static constexpr std::ptrdiff_t kReach = 64 + 16;
    // How far past the base an identifier may start: a sign, ten digits
    // and the byte after them lie within the marks.
    static constexpr std::ptrdiff_t kAhead = 64 - 12;

    // Marks that cover nothing yet in a text from `begin`.
    explicit DigitMarks(const char* begin) noexcept : m_base(begin), m_limit(begin) {}

    // Takes the marks at `p`. Precondition: `p` has kReach bytes after it
    // that may be read.
    void Take(const char* p) noexcept {
        // The last byte counts as no digit, so that every run ends inside
        // the marks; a run cut there has a digit after it in the text,
        // which refuses it as it refuses every run too long.
        m_notDigit = NotDigitMarks(p) | std::uint64_t{1} << 63;
        m_base = p;
        m_limit = p + kAhead + 1;
    }

    // The marks from `p` on, the mark of `p` the lowest bit, so that the
    // length of the run of digits at `p` is their count of trailing zeros
    // (at most 63 - (p - base)): a loop over the identifiers of one window
    // keeps these in a register and shifts them past each identifier it
    // reads, instead of finding them again from the base. The forced last
    // mark keeps a run from ending past the marks however far they are
    // shifted. Precondition: p < Limit(), or p one byte past it.
    std::uint64_t From(const char* p) const noexcept { return m_notDigit >> static_cast<unsigned>(p - m_base); }

    // The first place past those where an identifier lies inside the
    // marks; the marks are taken afresh for one at or after it.
    // Precondition for a place compared with it: it lies past where the
    // marks were made or taken, in the same text.
    const char* Limit() const noexcept { return m_limit; }

private:
    const char* m_base;
    const char* m_limit;
    std::uint64_t m_notDigit = 0;
};

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
