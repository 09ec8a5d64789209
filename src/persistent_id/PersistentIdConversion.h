// How a JSON number read from a face delta becomes a persistent identifier.
#pragma once

#include <nlohmann/json.hpp>

namespace Oxel {
namespace PersistentIdExtensionData {

// Integers (signed or unsigned) give their low 32 bits as a two's-complement
// int: 4294967295 gives -1, 4294967296 gives 0. Floating-point values are
// truncated toward zero; one outside the range of int gives INT_MIN.
// Precondition: number.is_number().
int ToPersistentId(const nlohmann::json& number) noexcept;

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
