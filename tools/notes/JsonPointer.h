// Places in a data text as JSON Pointers (RFC 6901), for the readers' notes.
#pragma once

#include <string>

namespace Oxel {
namespace Notes {

// The step of a JSON Pointer into the member `name`: "/" and the name, with
// "~" written "~0" and "/" "~1".
std::string PointerStep(const std::string& name);

}  // namespace Notes
}  // namespace Oxel
