// The compact form of a data text, as the writers make it and the fast
// readers recognise it: which bytes a member name holds as they are, the
// text of an empty face delta map, and how many characters an identifier
// takes. The writers, the recognisers and the inspection tool all take it
// from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

// The writer makes digits eight at a time in one word, and the fast path
// reads the text a word at a time, both taking the first byte as the
// word's lowest: refuse a target where that does not hold rather than
// read or write wrong identifiers. (A compiler that does not say is one of the
// little-endian targets the library is built for.)
#if defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the compact form's digit writer and fast path read words in little-endian order"
#endif

namespace Oxel {
namespace Payload {

// A byte that a compact member name holds as it is: printable ASCII but the
// quotation mark and the backslash. Every other byte is escaped, or is DEL
// or UTF-8, which the JSON library writes (and checks) in its own way.
constexpr bool IsPlainNameByte(unsigned char byte) noexcept {
    return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
}

// The index of the lowest bit set in `word`: one instruction where the
// compiler offers one. Precondition: word != 0.
inline unsigned LowestSetBit(std::uint64_t word) noexcept {
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long index = 0;
    _BitScanForward64(&index, word);
    return static_cast<unsigned>(index);
#else
    return static_cast<unsigned>(__builtin_ctzll(word));
#endif
}

// The same test for eight bytes at once, read as one word, and the length
// of a run of bytes, both without a loop over the bytes.
namespace WordOfBytes {
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = kOnes * 0x80;
// The index of the lowest byte of `word` that is not zero, 8 when every
// byte is, so that the length of a run of bytes takes no loop and no chain
// of tests.
inline std::size_t LowestNonZeroByte(std::uint64_t word) noexcept { return word == 0 ? 8 : LowestSetBit(word) / 8; }
}  // namespace WordOfBytes

// The high bit of each byte of `word` that is not plain, exact for the
// lowest such byte. Each term sets a byte's high bit where it is not plain:
// b + 1 for 0x7F to 0xFE, b - 0x20 for those below 0x20 and from 0xA0 up,
// (b ^ m) - 1 for the mark m itself and for no other plain byte. Carries and
// borrows start only at a byte that is not plain and run upwards, where they
// may mark a plain byte too; the lowest such byte gets none from below.
constexpr std::uint64_t NotPlainNameBytes(std::uint64_t word) noexcept {
    using namespace WordOfBytes;
    return ((word + kOnes) | (word - kOnes * 0x20) | ((word ^ (kOnes * '"')) - kOnes) |
            ((word ^ (kOnes * '\\')) - kOnes)) &
           kHighBits;
}

constexpr bool AllPlainNameBytes(std::uint64_t word) noexcept { return NotPlainNameBytes(word) == 0; }

// The word test agrees with the byte test on every byte, alone among plain
// neighbours, and marks it in its place.
constexpr bool WordTestAgreesOnEveryByte() noexcept {
    for (unsigned byte = 0; byte < 256; ++byte) {
        for (unsigned at = 0; at < 8; ++at) {
            std::uint64_t word = WordOfBytes::kOnes * 'a';
            word = (word & ~(std::uint64_t{0xFF} << (8 * at))) | (std::uint64_t{byte} << (8 * at));
            if (AllPlainNameBytes(word) != IsPlainNameByte(static_cast<unsigned char>(byte))) return false;
            const std::uint64_t marks = NotPlainNameBytes(word);
            const std::uint64_t lowest =
                IsPlainNameByte(static_cast<unsigned char>(byte)) ? 0 : std::uint64_t{0x80} << (8 * at);
            if ((marks & (0 - marks)) != lowest) return false;
        }
    }
    return true;
}
static_assert(WordTestAgreesOnEveryByte(), "the plain name byte has one definition, a byte or a word at a time");

// Whether each of the `count` bytes at `bytes` is plain, eight at a time
// where there are eight; nothing outside them is read.
inline bool IsPlainName(const char* bytes, std::size_t count) noexcept {
    std::uint64_t word = 0;
    if (count < 8) {
        for (std::size_t at = 0; at < count; ++at) {
            if (!IsPlainNameByte(static_cast<unsigned char>(bytes[at]))) return false;
        }
        return true;
    }
    for (std::size_t at = 0; at + 8 < count; at += 8) {
        std::memcpy(&word, bytes + at, 8);
        if (!AllPlainNameBytes(word)) return false;
    }
    // The last eight, overlapping the words before them where the count is
    // no multiple of eight.
    std::memcpy(&word, bytes + count - 8, 8);
    return AllPlainNameBytes(word);
}

// A face delta map without entries is written as this, never as [].
inline constexpr char kEmptyMapText[] = "null";
inline constexpr std::size_t kEmptyMapTextLength = sizeof kEmptyMapText - 1;

// An identifier is written in decimal: at most ten digits, and a minus sign
// before them when it is negative.
inline constexpr std::size_t kMostIdDigits = 10;
inline constexpr std::size_t kMostIdCharacters = kMostIdDigits + 1;
static_assert(std::numeric_limits<int>::digits10 + 1 == kMostIdDigits, "an int takes ten digits at most");

}  // namespace Payload
}  // namespace Oxel
