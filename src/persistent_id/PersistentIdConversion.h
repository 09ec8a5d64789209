// How a JSON number read from a face delta becomes a persistent identifier,
// for each of the three forms the JSON library holds a number in.
#pragma once

#include <cstdint>
#include <limits>

namespace Oxel {
namespace PersistentIdExtensionData {

// Integers (signed or unsigned) give their low 32 bits as a two's-complement
// int: 4294967295 gives -1, 4294967296 gives 0. Spelled out because
// converting an out-of-range unsigned value to int is implementation-defined
// before C++20.
inline int ToPersistentId(std::uint64_t number) noexcept {
    const auto low = static_cast<std::uint32_t>(number);
    constexpr std::uint32_t kSignBit = 0x80000000u;
    if (low < kSignBit) return static_cast<int>(low);
    return static_cast<int>(low - kSignBit) + std::numeric_limits<int>::min();
}
inline int ToPersistentId(std::int64_t number) noexcept { return ToPersistentId(static_cast<std::uint64_t>(number)); }

// Whether truncating `number` toward zero gives an int. Written so that NaN
// fails it too.
constexpr bool InPersistentIdRange(double number) noexcept {
    constexpr double kBelowMin = -2147483649.0;
    constexpr double kAboveMax = 2147483648.0;
    return number > kBelowMin && number < kAboveMax;
}

// Floating-point values are truncated toward zero; one outside the range of
// int, or NaN, gives INT_MIN. The range test comes first: casting a double
// outside int's range is undefined behaviour.
inline int ToPersistentId(double number) noexcept {
    return InPersistentIdRange(number) ? static_cast<int>(number) : std::numeric_limits<int>::min();
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
