// Integers in decimal as every data text spells them: a minus sign when
// negative, no plus sign, no leading zeros.
#pragma once

#include "port/Bits.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Oxel {
namespace Payload {

// The eight decimal digits of `magnitude` (below 10^8), leading zeros
// included, one a byte from the first at the lowest address, as values 0
// to 9. Made in registers, four lanes and then eight at once, so that the
// digits are stored with one write (a write of pieces read back as one word
// would stall on the store).
inline std::uint64_t EightDigits(std::uint32_t magnitude) noexcept {
    // Each split leaves the quotient q in a lane's low half and the rest in
    // its high half: (x << h) + q * (1 - (d << h)) is q | (x - d * q) << h,
    // one multiplication where a multiplication, a subtraction and an or
    // would do.
    //
    // Two lanes of 32 bits: the first four digits, the last four;
    // x * 109951163 >> 40 is x / 10000 for every x below 10^8.
    const std::uint64_t whole = magnitude;
    const std::uint64_t top = (whole * 109951163u) >> 40;
    const std::uint64_t quads = (whole << 32) + top * (1 - (std::uint64_t{10000} << 32));
    // Each below 10^4 split into two below 100, in lanes of 16 bits;
    // x * 10486 >> 20 is x / 100 for every x below 10^4.
    const std::uint64_t high = ((quads * 10486) >> 20) & 0x0000007F0000007Fu;
    const std::uint64_t pairs = (quads << 16) + high * (1 - (std::uint64_t{100} << 16));
    // Each below 100 split into two digits, in lanes of 8 bits;
    // y * 103 >> 10 is y / 10 for every y below 100.
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Fu;
    return (pairs << 8) + tens * (1 - (std::uint64_t{10} << 8));
}

constexpr std::uint64_t kAsciiZeros = Port::kOnes * '0';

// Writes `value` in decimal at `out` and returns the end of what was
// written. Up to eight digits are made at once, without a loop or a branch
// to guess, and stored past their leading zeros with one write of eight
// bytes, which may run past the digits into room the caller reserved: at
// most kMostIdCharacters bytes in all (CompactForm.h).
inline char* WriteDecimal(char* out, int value) noexcept {
    auto magnitude = static_cast<std::uint32_t>(value);
    constexpr std::uint32_t kEightDigits = 100000000u;
    // One test for both of the rarer cases: a negative value, which is a
    // large magnitude as unsigned, and one of more than eight digits.
    if (magnitude >= kEightDigits) {
        if (value < 0) {
            *out++ = '-';
            magnitude = 0u - magnitude;
        }
        if (magnitude >= kEightDigits) {
            // The one or two digits before the last eight.
            const std::uint32_t top = magnitude / kEightDigits;
            if (top >= 10) *out++ = static_cast<char>('0' + top / 10);
            *out++ = static_cast<char>('0' + top % 10);
            const std::uint64_t word = EightDigits(magnitude % kEightDigits) + kAsciiZeros;
            std::memcpy(out, &word, 8);
            return out + 8;
        }
    }
    const std::uint64_t digits = EightDigits(magnitude);
    // The leading zeros are the lowest bytes that are zero. The last digit's
    // byte is taken as never zero, so that 0 keeps its one digit; counted in
    // bits, the zeros are also the shift that drops them.
    const unsigned zeroBits = Port::LowestSetBit(digits | (std::uint64_t{1} << 56)) & ~7u;
    // Little-endian, as every target of the library is: the first digit
    // is the lowest byte.
    const std::uint64_t word = (digits + kAsciiZeros) >> zeroBits;
    std::memcpy(out, &word, 8);
    return out + (8 - zeroBits / 8);
}

}  // namespace Payload
}  // namespace Oxel
