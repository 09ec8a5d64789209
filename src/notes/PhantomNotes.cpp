/*
 * Reads a phantom flag text and gathers the flag, the departures and any parse failure in one
 * result. The walk reports to a noter that holds references into that result, so notes land there
 * in the order they are reported, and only the flag comes back as a return value.
 */
#include "notes/PhantomNotes.h"

#include "notes/JsonPointer.h"
#include "notes/ReadWithNotes.h"

#include <string>

namespace Oxel {
namespace Notes {
namespace {

using namespace PhantomTagExtensionData;

class PhantomNoter {
public:
    PhantomNoter(std::vector<PhantomNote>& notes, ParseFailure& failure) noexcept
        : m_notes(notes), m_failure(failure) {}

    void OtherMember(const std::string& name) {
        // The kind is a placeholder until OtherMemberValue() sets it.
        m_notes.push_back(PhantomNote{PhantomNoteKind::kOtherMember, JsonKind::kNull, "/" + PointerStep(name)});
    }
    // Must follow OtherMember() with no other note between, since it changes the last note.
    void OtherMemberValue(JsonKind value) noexcept { m_notes.back().value = value; }
    void Outcome(PhantomNoteKind kind, JsonKind value, std::size_t count) {
        const std::string place = kind == PhantomNoteKind::kFlagNotBoolean ? "/" + PointerStep(kPhantomMember) : "";
        m_notes.push_back(PhantomNote{kind, value, place, count});
    }
    template <class Exception>
    void ParseFailed(std::size_t byte, const Exception& error) {
        m_failure.Note(byte, error);
    }

private:
    std::vector<PhantomNote>& m_notes;
    ParseFailure& m_failure;
};

}  // namespace

// The writer's own two texts have no departures, so the walk alone serves.
PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end) {
    PhantomNotedRead read;
    PhantomNoter noter(read.notes, read.parseFailure);
    read.flag = WalkPhantomFlagText(begin, end, noter);
    return read;
}

}  // namespace Notes
}  // namespace Oxel
