// The inspection tool's way into the library's readers: a data text read exactly as the library's reader reads it, with
// a note of every place where it departs from the writer's form, in the order the reader meets them (an object's own
// before its members'). Not in the shipped library: oxel_processor_extension_data_notes, over the walks the library's
// readers use (FaceDeltaTextWalk.h, PhantomFlagWalk.h).
#pragma once

#include "persistent_id/FaceDeltaTextWalk.h"
#include "phantom_tag/PhantomFlagWalk.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Oxel {
namespace Notes {

using Payload::JsonKind;
using PersistentIdExtensionData::FaceDeltaDepartureKind;
using PersistentIdExtensionData::FaceDeltaLevel;
using PhantomTagExtensionData::PhantomDepartureKind;

// Why a text is no JSON, as the JSON library tells it.
struct ParseFailure {
    std::string message;   // the JSON library's; empty while the text has not failed
    std::size_t byte = 0;  // the byte the parser stopped at

    bool Failed() const noexcept { return !message.empty(); }
};

// The departures only the notes find, numbered on after the walk's own.
enum class FaceDeltaFinding : std::uint8_t {
    // A member of an element after its first name: its sets go under the key.
    kOtherMember = PersistentIdExtensionData::kFaceDeltaDepartureKinds,
    kNameRepeated,   // a name given more than once in one object: its last value is read
    kKeyCut,         // the element's first name holds a NUL: the key ends there
    kKeyGivenAgain,  // an element whose key an earlier element gave: a second Set call for it
    kIdWrapped,      // an integer beyond int: its low 32 bits are read
    kIdTruncated,    // a number with a fraction or an exponent: truncated toward zero
};

// A face delta note's kind: a departure the walk tells, or a finding.
class FaceDeltaNoteKind {
public:
    constexpr FaceDeltaNoteKind(FaceDeltaDepartureKind kind) noexcept : m_number(static_cast<std::uint8_t>(kind)) {}
    constexpr FaceDeltaNoteKind(FaceDeltaFinding kind) noexcept : m_number(static_cast<std::uint8_t>(kind)) {}

    constexpr bool Walks() const noexcept { return m_number < PersistentIdExtensionData::kFaceDeltaDepartureKinds; }
    constexpr int Number() const noexcept { return m_number; }

    friend constexpr bool operator==(FaceDeltaNoteKind a, FaceDeltaNoteKind b) { return a.m_number == b.m_number; }

private:
    std::uint8_t m_number;
};

struct FaceDeltaNote {
    FaceDeltaNoteKind kind = FaceDeltaDepartureKind::kElementSkipped;
    FaceDeltaLevel level{};
    JsonKind value{};
    std::string place;      // the value's JSON Pointer (RFC 6901), or the object's whose name repeats
    std::string text;       // the number as spelled, the name that repeats, or the key (cut at a NUL) sets go under
    std::string earlier;    // for a key given again: the JSON Pointer of the element that gave it first
    int id = 0;             // what a number is read as
    std::size_t times = 0;  // how often a repeated name is given
    std::size_t rank = 0;   // another member's place in its element's name order: 2 for the second

    bool ConsultsAssertionSwitch() const noexcept {
        return kind.Walks() &&
               PersistentIdExtensionData::ConsultsAssertionSwitch(static_cast<FaceDeltaDepartureKind>(kind.Number()));
    }
};

struct PhantomNote {
    PhantomDepartureKind kind;
    JsonKind value;
    std::string place;      // of the member, or "" for the whole text
    std::size_t times = 0;  // how often the flag is given, for kFlagRepeated

    bool ConsultsAssertionSwitch() const noexcept { return PhantomTagExtensionData::ConsultsAssertionSwitch(kind); }
};

template <class Note>
struct NotedRead {
    ParseFailure parseFailure;  // nothing is read nor noted then; the reader consults the switch once
    std::vector<Note> notes;    // empty when they were told to an observer instead

    // How often the library's reader consults the host's assertion switch.
    std::size_t AssertionSwitchCalls() const noexcept {
        std::size_t calls = parseFailure.Failed() ? 1 : 0;
        for (const Note& note : notes) calls += note.ConsultsAssertionSwitch() ? 1 : 0;
        return calls;
    }
};

struct FaceDeltaNotedRead : NotedRead<FaceDeltaNote> {
    std::size_t setCalls = 0;  // one per entry read; the host map may keep fewer, one per key
};

struct PhantomNotedRead : NotedRead<PhantomNote> {
    std::optional<bool> flag;  // nothing where the reader reads its default, false
};

// The JSON Pointer step into member `name`, taken as it is where it needs no escape: through the JSON library's
// Pointer, read of a 50 MB map took 2.33 s against 2.04 s.
inline std::string PointerStep(const std::string& name) {
    if (name.find_first_of("~/") == std::string::npos) return "/" + name;
    return (nlohmann::json::json_pointer() / name).to_string();
}

using HostMap = Oxel::EditableDataIdToPersistentIdMap;
using FaceDeltaNoteObserver = std::function<void(const FaceDeltaNote&)>;
using PhantomNoteObserver = std::function<void(const PhantomNote&)>;

// The face delta text [begin, end) (*end its NUL), read into `map`, which must be empty, as the library's reader fills
// it. Throws std::bad_alloc and what the host's operations throw.
FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end, HostMap& map);
// The same, each note told to `tell` instead as soon as its place in that order is certain: outside objects and inside
// those whose members come in name order, each name once, at once; inside others when the outermost ends; nothing of a
// text that is no JSON. The map is given the same calls, each root element's entries once the next begins in a root
// array or a root object in name order (so only one element is held), else all at the end. Without `namesFirst`, the
// pass that finds those objects (the read above: this one told to a list), all waits for the end of the outermost
// object. Also throws what `tell` throws.
FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end, HostMap& map,
                                          const FaceDeltaNoteObserver& tell, bool namesFirst = true);

// The phantom flag text [begin, end), read as the library's reader reads it; with `tell`, each note told to it as soon
// as it is complete instead. Throws std::bad_alloc and what `tell` throws.
PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end);
PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end, const PhantomNoteObserver& tell);

}  // namespace Notes
}  // namespace Oxel
