// The kinds of JSON value, as the readers' notes name what stands where.
#pragma once

#include <cstdint>

namespace Oxel {
namespace Payload {

enum class JsonKind : std::uint8_t { kNull, kBoolean, kNumber, kString, kArray, kObject };

}  // namespace Payload
}  // namespace Oxel
