// Places in a data text as JSON Pointers (RFC 6901), for the readers' notes.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Oxel {
namespace Notes {

// The step of a JSON Pointer into the member `name`: "/" and the name, "~"
// written "~0" and "/" "~1". The JSON library's Pointer copies a step three
// times over: with every name through it, read of a 50 MB map took 2.33 s
// against 2.04 s, so a name that needs no escape is taken as it is.
inline std::string PointerStep(const std::string& name) {
    if (name.find_first_of("~/") == std::string::npos) return "/" + name;
    return (nlohmann::json::json_pointer() / name).to_string();
}

}  // namespace Notes
}  // namespace Oxel
