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
// undefined behaviour.
int ToPersistentId(double number) noexcept {
    if (!InPersistentIdRange(number)) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
