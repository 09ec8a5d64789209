// The inspection tool's way into the library's readers: a data text read
// exactly as the library's reader reads it, with a note of every place where
// it departs from the writer's form, in the order the reader meets them
// (an object's own before those of its members). Both kinds of record give
// their notes in one shape, NotedRead, or tell them to an observer as soon
// as their order is certain, so that a caller can pass each on and hold
// none.
//
// None of this is in the shipped library: it is compiled into the tool and
// the notes' tests (the object library oxel_processor_extension_data_notes),
// over the same walks the library's readers use, each given an observer
// that notes what the library's own observer passes over. What the tool
// words beside the notes comes from the same owners as the readers take it
// from: the compact form (CompactForm.h) and the range of a number read as
// an identifier (PersistentIdConversion.h).
#pragma once

#include "notes/FaceDeltaNotes.h"
#include "notes/ParseFailure.h"
#include "notes/PhantomNotes.h"
#include "payload/CompactForm.h"
#include "persistent_id/PersistentIdConversion.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace Oxel {
namespace Notes {

template <class Note>
struct NotedRead {
    // For a text that is no JSON: why, as the JSON library tells it. Nothing
    // is read then, and the reader consults the assertion switch once.
    ParseFailure parseFailure;
    // In the order the reader meets them; empty when they were told to an
    // observer instead.
    std::vector<Note> notes;

    // How often the library's reader consults the host's assertion switch
    // for the text.
    std::size_t AssertionSwitchCalls() const noexcept {
        std::size_t calls = parseFailure.Failed() ? 1 : 0;
        for (const Note& note : notes) calls += note.ConsultsAssertionSwitch() ? 1 : 0;
        return calls;
    }
};

struct FaceDeltaNotedRead : NotedRead<FaceDeltaNote> {
    // The reader's Set calls, one per entry read (the host map may keep
    // fewer, one per key).
    std::size_t setCalls = 0;
};

struct PhantomNotedRead : NotedRead<PhantomNote> {
    // The flag read; nothing where the reader reads its default, false.
    std::optional<bool> flag;
};

using FaceDeltaNoteObserver = std::function<void(const FaceDeltaNote&)>;
using PhantomNoteObserver = std::function<void(const PhantomNote&)>;

// The face delta text [begin, end), read into `map`, which must be empty,
// as the library's reader fills it. Precondition: *end is the text's
// terminating NUL. Throws std::bad_alloc and what the host's operations
// throw.
FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end,
                                          Oxel::EditableDataIdToPersistentIdMap& map);
// The same, with each note told to `tell` instead, in the same order, as
// soon as its place in that order is certain: at once outside objects and
// inside objects whose members come in name order, each name once; inside
// any other object when the outermost such object ends. Nothing is told of
// a text that is no JSON. The map is filled as the walk goes, with the same
// calls in the same order: the entries of each root element once the next
// begins, after that element's notes, in a root array or a root object
// whose members come in name order; all of them at the end otherwise. So
// only one element is held at a time. Also throws what `tell` throws.
FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end,
                                          Oxel::EditableDataIdToPersistentIdMap& map,
                                          const FaceDeltaNoteObserver& tell);

// The phantom flag text [begin, end), read as the library's reader reads
// it. Throws std::bad_alloc.
PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end);
// The same, with each note told to `tell` as soon as it is complete, in
// the same order; nothing of a text that is no JSON. Also throws what
// `tell` throws.
PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end, const PhantomNoteObserver& tell);

}  // namespace Notes
}  // namespace Oxel
