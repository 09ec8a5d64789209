// Leaf-first destruction of JSON documents.
//
// The JSON library's destructor of an array or object flattens its children
// into a freshly allocated vector before freeing them, and it is noexcept:
// if that allocation fails the process ends. Emptying every container from
// the leaves up first means the library's destructor only ever meets empty
// containers, which it frees without allocating.
//
// It also mends the one broken value the library can leave behind: a null
// value whose conversion to an object or array failed for lack of memory is
// of the new kind but has no container, and the library's destructor would
// dereference that. TearDown makes such a value null again.
#pragma once

#include <nlohmann/json.hpp>

namespace Oxel {
namespace Payload {

// Empties every array and object inside `value`, leaves first, and then
// `value` itself; scalars are left as they are, and an array or object
// without its container becomes null. Allocates nothing.
// Precondition: `value` nests no deeper than kMaxPayloadDepth, since each
// level costs one stack frame.
void TearDown(nlohmann::json& value) noexcept;

}  // namespace Payload
}  // namespace Oxel
