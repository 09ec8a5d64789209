// What the general walk tells an observer about each place where a face
// delta text departs from the writer's own form: where it stands (a JSON
// Pointer), what stands there, and what the reader does about it.
//
// The library's own reader asks for none of this: for it the walk keeps only
// the places where the reader consults the host's assertion switch. The
// inspection tool asks for every note, in the order the reader meets the
// places, a container's note before the notes of what lies inside it; so
// that the tool reports exactly what the library's reader does. Kept notes
// reach the observer through the buffer's filling; a streaming observer is
// told each note as soon as its place in that order is certain: at once
// outside objects, when the outermost object ends inside one (its members
// are read in name order, which is known only then).
#pragma once

#include "payload/JsonKind.h"
#include "payload/ParseFailure.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {

// Where a value stands, by how many containers enclose it.
enum class FaceDeltaLevel : std::uint8_t { kRoot, kElement, kSetList, kSet, kCandidate };

using Payload::JsonKind;

enum class FaceDeltaNoteKind : std::uint8_t {
    // Each of these is one call of the host's assertion switch.
    kElementSkipped,    // an array or an empty object where an entry belongs
    kReadingEnds,       // no object where an entry belongs: nothing after it is read
    kCandidateSkipped,  // no number where an identifier belongs (a set list or set
                        // that is such a scalar is one empty set)
    // None of these is.
    kRootObject,     // the elements are the root object's member values, in name order
    kObjectRead,     // a set list or a set that is an object: its member values, in name order
    kNullRead,       // a set list that is null: no sets; a set that is null: an empty set
    kNumberAlone,    // a set list or a set that is a number: one set of it
    kOtherMember,    // a member of an element after its first name: its sets go under the key
    kNameRepeated,   // a name given more than once in one object: its last value is read
    kKeyCut,         // the element's first name holds a NUL: the key ends there
    kKeyGivenAgain,  // an element whose key an earlier element gave: a second Set call for it
    kIdWrapped,      // an integer beyond int: its low 32 bits are read
    kIdTruncated,    // a number with a fraction or an exponent: truncated toward zero
};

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

    bool ConsultsAssertionSwitch() const noexcept {
        return kind == FaceDeltaNoteKind::kElementSkipped || kind == FaceDeltaNoteKind::kReadingEnds ||
               kind == FaceDeltaNoteKind::kCandidateSkipped;
    }
};

class FaceDeltaNotes {
public:
    using Observer = std::function<void(const FaceDeltaNote&)>;

    // Notes kept for the buffer's filling.
    FaceDeltaNotes() = default;
    // Notes told to `observer` as the walk makes them certain, and kept
    // only while their order is not.
    explicit FaceDeltaNotes(Observer observer) : m_observer(std::move(observer)) {}

    bool Streams() const noexcept { return static_cast<bool>(m_observer); }
    // Precondition: Streams(). Throws what the observer throws.
    void Tell(const FaceDeltaNote& note) const { m_observer(note); }
    // Drops the kept notes, once they have been told.
    void Forget() noexcept { m_notes.clear(); }

    // Throws std::bad_alloc.
    std::uint32_t Add(FaceDeltaNote note) {
        m_notes.push_back(std::move(note));
        return static_cast<std::uint32_t>(m_notes.size() - 1);
    }
    const FaceDeltaNote& operator[](std::uint32_t index) const noexcept { return m_notes[index]; }

    // For a text that is no JSON: why, as the JSON library tells it.
    Payload::ParseFailure parseFailure;

private:
    Observer m_observer;
    std::vector<FaceDeltaNote> m_notes;
};

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
