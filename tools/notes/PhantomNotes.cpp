#include "notes/PhantomNotes.h"

#include "notes/JsonPointer.h"
#include "notes/ReadWithNotes.h"

#include <string>
#include <utility>
#include <vector>

namespace Oxel {
namespace Notes {
namespace {

using namespace PhantomTagExtensionData;

class PhantomNoter {
public:
    // With `tell`, each note is told as soon as it is complete, not kept.
    PhantomNoter(std::vector<PhantomNote>& notes, ParseFailure& failure,
                 const PhantomNoteObserver* tell = nullptr) noexcept
        : m_notes(notes), m_failure(failure), m_tell(tell) {}

    void OtherMember(const std::string& name) {
        if (m_tell != nullptr) {
            // Its value's kind completes the note.
            m_otherMember = PointerStep(name);
            return;
        }
        m_notes.push_back(PhantomNote{PhantomDepartureKind::kOtherMember, JsonKind::kNull, PointerStep(name)});
    }
    void OtherMemberValue(JsonKind value) {
        if (m_tell != nullptr) {
            (*m_tell)(PhantomNote{PhantomDepartureKind::kOtherMember, value, std::move(m_otherMember)});
            return;
        }
        m_notes.back().value = value;
    }
    void Depart(PhantomDepartureKind kind, JsonKind value, std::size_t count) {
        const std::string place = kind == PhantomDepartureKind::kFlagNotBoolean ? PointerStep(kPhantomMember) : "";
        PhantomNote note{kind, value, place, count};
        if (m_tell != nullptr) {
            (*m_tell)(note);
            return;
        }
        m_notes.push_back(std::move(note));
    }
    template <class Exception>
    void ParseFailed(std::size_t byte, const Exception& error) {
        m_failure.Note(byte, error);
    }

private:
    std::vector<PhantomNote>& m_notes;
    ParseFailure& m_failure;
    const PhantomNoteObserver* m_tell;
    std::string m_otherMember;
};

// Notes only why a text is no JSON.
struct ParseFailureNoter : QuietPhantomObserver {
    ParseFailure& failure;

    template <class Exception>
    void ParseFailed(std::size_t byte, const Exception& error) {
        failure.Note(byte, error);
    }
};

}  // namespace

// The writer's own two texts have no departures, so the walk alone serves.
PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end) {
    PhantomNotedRead read;
    PhantomNoter noter(read.notes, read.parseFailure);
    read.flag = WalkPhantomFlagText(begin, end, noter);
    // As for a face delta text: nothing but why, for a text that is no JSON.
    if (read.parseFailure.Failed()) read.notes.clear();
    return read;
}

PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end, const PhantomNoteObserver& tell) {
    PhantomNotedRead read;
    // Nothing is told of a text that is no JSON: a walk that notes nothing
    // else goes first.
    ParseFailureNoter failing{{}, read.parseFailure};
    if (!WalkPhantomFlagText(begin, end, failing) && read.parseFailure.Failed()) return read;
    PhantomNoter noter(read.notes, read.parseFailure, &tell);
    read.flag = WalkPhantomFlagText(begin, end, noter);
    return read;
}

}  // namespace Notes
}  // namespace Oxel
