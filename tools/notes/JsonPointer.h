// Places in a data text as JSON Pointers (RFC 6901), for the readers' notes.
#pragma once

#include <string>

namespace Oxel {
namespace Notes {

// A member name as one step of a JSON Pointer: "~" is written "~0" and "/"
// "~1"; every other byte stands for itself.
std::string PointerStep(const std::string& name);

}  // namespace Notes
}  // namespace Oxel
