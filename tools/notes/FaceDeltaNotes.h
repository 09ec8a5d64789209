// What the inspection tool is told of a face delta text: each place where it
// departs from the writer's own form, where it stands (a JSON Pointer), what
// stands there, and what the reader does about it (FaceDeltaTextWalk.h).
#pragma once

#include "persistent_id/FaceDeltaTextWalk.h"

#include <cstdint>
#include <string>

namespace Oxel {
namespace Notes {

using Payload::JsonKind;
using PersistentIdExtensionData::FaceDeltaLevel;

// The walk's departures (FaceDeltaDepartureKind, in its order), then those
// the notes find themselves: in an object's names, and in the numbers read
// as identifiers.
enum class FaceDeltaNoteKind : std::uint8_t {
    kElementSkipped,
    kReadingEnds,
    kCandidateSkipped,
    kRootObject,
    kObjectRead,
    kNullRead,
    kNumberAlone,
    kOtherMember,    // a member of an element after its first name: its sets go under the key
    kNameRepeated,   // a name given more than once in one object: its last value is read
    kKeyCut,         // the element's first name holds a NUL: the key ends there
    kKeyGivenAgain,  // an element whose key an earlier element gave: a second Set call for it
    kIdWrapped,      // an integer beyond int: its low 32 bits are read
    kIdTruncated,    // a number with a fraction or an exponent: truncated toward zero
};

static_assert(static_cast<int>(FaceDeltaNoteKind::kNumberAlone) ==
                  static_cast<int>(PersistentIdExtensionData::FaceDeltaDepartureKind::kNumberAlone),
              "a departure of the walk is the note of the same kind");

struct FaceDeltaNote {
    FaceDeltaNoteKind kind{};
    FaceDeltaLevel level{};
    JsonKind value{};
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

    bool ConsultsAssertionSwitch() const noexcept { return kind <= FaceDeltaNoteKind::kCandidateSkipped; }
};

}  // namespace Notes
}  // namespace Oxel
