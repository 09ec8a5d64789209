#include "persistent_id/PersistentIdConversion.h"

#include <limits>

namespace Oxel {
namespace PersistentIdExtensionData {

// Spelled out because converting an out-of-range unsigned value to int is
// implementation-defined before C++20.
int ToPersistentId(std::uint64_t number) noexcept {
    const auto low = static_cast<std::uint32_t>(number);
    constexpr std::uint32_t kSignBit = 0x80000000u;
    if (low < kSignBit) return static_cast<int>(low);
    return static_cast<int>(low - kSignBit) + std::numeric_limits<int>::min();
}

int ToPersistentId(std::int64_t number) noexcept { return ToPersistentId(static_cast<std::uint64_t>(number)); }

// The range test comes first: casting a double outside int's range is
// undefined behaviour. Written so that NaN fails it too.
int ToPersistentId(double number) noexcept {
    constexpr double kBelowMin = -2147483649.0;
    constexpr double kAboveMax = 2147483648.0;
    if (!(number > kBelowMin && number < kAboveMax)) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
