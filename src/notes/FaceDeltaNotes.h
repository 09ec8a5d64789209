// What the inspection tool is told of a face delta text: each place where it
// departs from the writer's own form, where it stands (a JSON Pointer), what
// stands there, and what the reader does about it (FaceDeltaTextWalk.h).
#pragma once

#include "persistent_id/FaceDeltaTextWalk.h"

#include <cstddef>
#include <string>

namespace Oxel {
namespace PersistentIdExtensionData {

struct FaceDeltaNote {
    FaceDeltaNoteKind kind;
    FaceDeltaLevel level;
    JsonKind value;
    // The JSON Pointer of the value (RFC 6901), or of the object whose name
    // repeats.
    std::string place;
    // The number as the text spells it, or the name that repeats, or the
    // key (cut at its NUL) that an element's sets go under.
    std::string text;
    // For a key given again: the JSON Pointer of the element that gave it
    // first.
    std::string earlier;
    // What a number is read as; for a repeated name, how often it is
    // given; for another member of an element, its place in name order
    // (2 for the second).
    int id = 0;

    bool ConsultsAssertionSwitch() const noexcept { return PersistentIdExtensionData::ConsultsAssertionSwitch(kind); }
};

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
