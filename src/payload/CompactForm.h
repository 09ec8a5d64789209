// The compact form of a data text, as the writers make it and the fast
// readers recognise it: the tokens of a face delta map's text, which bytes
// a member name holds as they are, and how many characters an identifier
// takes. The writers, the recognisers and the inspection tool all take it
// from here.
#pragma once

#include "port/Bits.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Oxel {
namespace Payload {

// A byte that a compact member name holds as it is: printable ASCII but the
// quotation mark and the backslash. Every other byte is escaped, or is DEL
// or UTF-8, which the JSON library writes (and checks) in its own way.
constexpr bool IsPlainNameByte(unsigned char byte) noexcept {
    return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
}

// The high bit of each byte of `word` that is not plain, exact for the
// lowest such byte. Each term sets a byte's high bit where it is not plain:
// b + 1 for 0x7F to 0xFE, b - 0x20 for those below 0x20 and from 0xA0 up,
// (b ^ m) - 1 for the mark m itself and for no other plain byte. Carries and
// borrows start only at a byte that is not plain and run upwards, where they
// may mark a plain byte too; the lowest such byte gets none from below.
constexpr std::uint64_t NotPlainNameBytes(std::uint64_t word) noexcept {
    using Port::kHighBits;
    using Port::kOnes;
    return ((word + kOnes) | (word - kOnes * 0x20) | ((word ^ (kOnes * '"')) - kOnes) |
            ((word ^ (kOnes * '\\')) - kOnes)) &
           kHighBits;
}

// Whether each of the `count` bytes at `bytes` is plain, eight at a time
// where there are eight; nothing outside them is read.
inline bool IsPlainName(const char* bytes, std::size_t count) noexcept {
    if (count < 8) {
        for (std::size_t at = 0; at < count; ++at) {
            if (!IsPlainNameByte(static_cast<unsigned char>(bytes[at]))) return false;
        }
        return true;
    }
    for (std::size_t at = 0; at + 8 < count; at += 8) {
        if (NotPlainNameBytes(Port::Word(bytes + at)) != 0) return false;
    }
    // The last eight, overlapping the words before them where the count is
    // no multiple of eight.
    return NotPlainNameBytes(Port::Word(bytes + count - 8)) == 0;
}

// A face delta map's text: [{"<name>":[[<id>,...],...]},...], the
// entries in the map's order, each set as [] when it is empty and the set
// list as [] when the entry has none. A map without entries is written as
// null, never as [].
inline constexpr char kEmptyMapText[] = "null";
inline constexpr std::size_t kEmptyMapTextLength = sizeof kEmptyMapText - 1;
inline constexpr char kMapOpen = '[';
inline constexpr char kEntryOpen[] = "{\"";
// The name's closing quote and the opening of its set list.
inline constexpr char kNameClose[] = "\":[";
inline constexpr char kSetOpen = '[';
// Between entries, between sets and between identifiers.
inline constexpr char kSeparator = ',';
inline constexpr char kSetClose = ']';
// The closing of the set list and of the entry.
inline constexpr char kEntryClose[] = "]}";
inline constexpr char kMapClose = ']';

// An identifier is written in decimal: at most ten digits, and a minus sign
// before them when it is negative.
inline constexpr std::size_t kMostIdDigits = 10;
inline constexpr std::size_t kMostIdCharacters = kMostIdDigits + 1;
static_assert(std::numeric_limits<int>::digits10 + 1 == kMostIdDigits, "an int takes ten digits at most");

}  // namespace Payload
}  // namespace Oxel
