// What the inspection tool is told of a face delta text: each place where it
// departs from the writer's own form, where it stands (a JSON Pointer), what
// stands there, and what the reader does about it (FaceDeltaTextWalk.h).
#pragma once

#include "persistent_id/FaceDeltaTextWalk.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Oxel {
namespace Notes {

using Payload::JsonKind;
using PersistentIdExtensionData::FaceDeltaLevel;

using PersistentIdExtensionData::FaceDeltaDepartureKind;

// The departures that only the notes find, in an object's names and in the
// numbers read as identifiers, numbered on after the walk's own.
enum class FaceDeltaFinding : std::uint8_t {
    kOtherMember = PersistentIdExtensionData::kFaceDeltaDepartureKinds,  // a member of an element after its
                                                                         // first name: its sets go under the key
    kNameRepeated,   // a name given more than once in one object: its last value is read
    kKeyCut,         // the element's first name holds a NUL: the key ends there
    kKeyGivenAgain,  // an element whose key an earlier element gave: a second Set call for it
    kIdWrapped,      // an integer beyond int: its low 32 bits are read
    kIdTruncated,    // a number with a fraction or an exponent: truncated toward zero
};

// A note's kind: a departure the walk tells, or one the notes find.
class FaceDeltaNoteKind {
public:
    constexpr FaceDeltaNoteKind(FaceDeltaDepartureKind kind) noexcept : m_number(static_cast<std::uint8_t>(kind)) {}
    constexpr FaceDeltaNoteKind(FaceDeltaFinding kind) noexcept : m_number(static_cast<std::uint8_t>(kind)) {}

    constexpr bool Walks() const noexcept { return m_number < PersistentIdExtensionData::kFaceDeltaDepartureKinds; }
    // Each only where it is the kind (Walks() or not).
    constexpr FaceDeltaDepartureKind Departure() const noexcept {
        return static_cast<FaceDeltaDepartureKind>(m_number);
    }
    constexpr FaceDeltaFinding Finding() const noexcept { return static_cast<FaceDeltaFinding>(m_number); }
    constexpr int Number() const noexcept { return m_number; }

    friend constexpr bool operator==(FaceDeltaNoteKind a, FaceDeltaNoteKind b) noexcept {
        return a.m_number == b.m_number;
    }
    friend constexpr bool operator!=(FaceDeltaNoteKind a, FaceDeltaNoteKind b) noexcept { return !(a == b); }

private:
    std::uint8_t m_number;
};

struct FaceDeltaNote {
    FaceDeltaNoteKind kind = FaceDeltaDepartureKind::kElementSkipped;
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
    // What a number is read as.
    int id = 0;
    // How often a repeated name is given.
    std::size_t times = 0;
    // Another member's place in its element's name order: 2 for the second.
    std::size_t rank = 0;

    bool ConsultsAssertionSwitch() const noexcept {
        return kind.Walks() && PersistentIdExtensionData::ConsultsAssertionSwitch(kind.Departure());
    }
};

}  // namespace Notes
}  // namespace Oxel
