// Limits every data text is read under.
#pragma once

#include <cstddef>

namespace Oxel {
namespace Payload {

// Deepest nesting of arrays and objects a data text may have. Our own
// payloads nest four levels; 128 leaves room for any sane foreign text while
// keeping the leaf-first tear-down (which recurses once per level) far from
// the end of even a small worker-thread stack. A deeper text is malformed.
constexpr std::size_t kMaxPayloadDepth = 128;

}  // namespace Payload
}  // namespace Oxel
