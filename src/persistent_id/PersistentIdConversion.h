// How a JSON number read from a face delta becomes a persistent identifier,
// for each of the three forms the JSON library holds a number in.
#pragma once

#include <cstdint>

namespace Oxel {
namespace PersistentIdExtensionData {

// Integers (signed or unsigned) give their low 32 bits as a two's-complement
// int: 4294967295 gives -1, 4294967296 gives 0.
int ToPersistentId(std::int64_t number) noexcept;
int ToPersistentId(std::uint64_t number) noexcept;
// Floating-point values are truncated toward zero; one outside the range of
// int (InPersistentIdRange), or NaN, gives INT_MIN.
int ToPersistentId(double number) noexcept;

// Whether truncating `number` toward zero gives an int. Written so that NaN
// fails it too.
constexpr bool InPersistentIdRange(double number) noexcept {
    constexpr double kBelowMin = -2147483649.0;
    constexpr double kAboveMax = 2147483648.0;
    return number > kBelowMin && number < kAboveMax;
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
