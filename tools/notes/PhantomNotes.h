// What the inspection tool is told of a phantom flag text: each place where
// it departs from the writer's own form, where it stands (a JSON Pointer),
// what stands there, and what the reader does (PhantomFlagWalk.h).
#pragma once

#include "phantom_tag/PhantomFlagWalk.h"

#include <cstddef>
#include <string>

namespace Oxel {
namespace Notes {

using Payload::JsonKind;
using PhantomTagExtensionData::PhantomDepartureKind;

struct PhantomNote {
    PhantomDepartureKind kind;
    JsonKind value;
    // The JSON Pointer of the member, or "" for the whole text.
    std::string place;
    // How often the member is given, for kFlagRepeated.
    std::size_t times = 0;

    bool ConsultsAssertionSwitch() const noexcept { return PhantomTagExtensionData::ConsultsAssertionSwitch(kind); }
};

}  // namespace Notes
}  // namespace Oxel
