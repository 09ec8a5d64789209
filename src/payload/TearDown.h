// Leaf-first destruction of JSON documents.
//
// The JSON library's destructor of an array or object flattens its children
// into a freshly allocated vector before freeing them, and it is noexcept:
// if that allocation fails the process ends. Emptying every container from
// the leaves up first means the library's destructor only ever meets empty
// containers, which it frees without allocating.
#pragma once

#include <nlohmann/json.hpp>

namespace Oxel {
namespace Payload {

// Empties every array and object inside `value`, leaves first, and then
// `value` itself; scalars are left as they are. Allocates nothing.
// Precondition: `value` nests no deeper than kMaxPayloadDepth, since each
// level costs one stack frame.
void TearDown(nlohmann::json& value) noexcept;

}  // namespace Payload
}  // namespace Oxel
