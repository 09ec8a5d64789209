#include "persistent_id/PersistentIdConversion.h"

#include <cstdint>
#include <limits>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

// Spelled out because converting an out-of-range unsigned value to int is
// implementation-defined before C++20.
int FromLowBits(std::uint64_t bits) noexcept {
    const auto low = static_cast<std::uint32_t>(bits);
    constexpr std::uint32_t kSignBit = 0x80000000u;
    if (low < kSignBit) return static_cast<int>(low);
    return static_cast<int>(low - kSignBit) + std::numeric_limits<int>::min();
}

// The range test comes first: casting a double outside int's range is
// undefined behaviour. Written so that NaN fails it too.
int FromFloat(double value) noexcept {
    constexpr double kBelowMin = -2147483649.0;
    constexpr double kAboveMax = 2147483648.0;
    if (!(value > kBelowMin && value < kAboveMax)) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

int ToPersistentId(const nlohmann::json& number) noexcept {
    // Branch on the stored kind: the library's is_number_integer() is also
    // true for unsigned values.
    using json = nlohmann::json;
    switch (number.type()) {
        case json::value_t::number_unsigned:
            return FromLowBits(*number.get_ptr<const json::number_unsigned_t*>());
        case json::value_t::number_integer:
            return FromLowBits(static_cast<std::uint64_t>(*number.get_ptr<const json::number_integer_t*>()));
        case json::value_t::number_float:
            return FromFloat(*number.get_ptr<const json::number_float_t*>());
        default:
            return std::numeric_limits<int>::min();
    }
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
