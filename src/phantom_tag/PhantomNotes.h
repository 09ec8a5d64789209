// What the phantom flag's walk tells an observer about a text that departs
// from the writer's own form: where (a JSON Pointer), what stands there, and
// what the reader does. The library's own reader asks for none of this; the
// inspection tool does. Of these notes only the one that says why no flag
// was read consults the host's assertion switch, as the reader does once.
#pragma once

#include "payload/JsonKind.h"
#include "payload/ParseFailure.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Oxel {
namespace PhantomTagExtensionData {

using Payload::JsonKind;

enum class PhantomNoteKind {
    // The reader consults the assertion switch for one of these, and reads
    // false.
    kRootNotObject,   // the root is no object
    kFlagMissing,     // the root object has no m_bPhantom member
    kFlagNotBoolean,  // the last m_bPhantom member holds no boolean
    // None of these does.
    kFlagRepeated,  // m_bPhantom given more than once: the last one is read
    kOtherMember,   // a member of another name: passed over
};

struct PhantomNote {
    PhantomNoteKind kind;
    JsonKind value;
    std::string place;
    // How often the member is given, for kFlagRepeated.
    std::size_t count = 0;

    bool ConsultsAssertionSwitch() const noexcept {
        return kind == PhantomNoteKind::kRootNotObject || kind == PhantomNoteKind::kFlagMissing ||
               kind == PhantomNoteKind::kFlagNotBoolean;
    }
};

struct PhantomNotes {
    // In the order the reader meets them; kept here unless `observer` is
    // set, which is told each one as soon as it is complete instead.
    std::vector<PhantomNote> notes;
    std::function<void(const PhantomNote&)> observer;
    // For a text that is no JSON: why, as the JSON library tells it.
    Payload::ParseFailure parseFailure;
};

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
