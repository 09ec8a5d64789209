// What a phantom flag data text says.
#pragma once

#include "phantom_tag/PhantomNotes.h"

#include <optional>

namespace Oxel {
namespace PhantomTagExtensionData {

// The flag that the JSON text [begin, end) states: the value of its top-level
// object's last kPhantomMember member when that is a JSON boolean. Nothing
// when the text is no JSON, its top level is no object, or that member is
// missing or holds anything else; other members are passed over, however
// deep they nest. With `notes`, every departure from the writer's form is
// noted there (PhantomNotes.h), or told to its observer as soon as it is
// complete, and nothing of a text that is no JSON. Throws std::bad_alloc,
// and what the observer throws.
std::optional<bool> ReadPhantomFlagText(const char* begin, const char* end, PhantomNotes* notes = nullptr);

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
