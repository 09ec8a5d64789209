#include "notes/ReadWithNotes.h"

#include <utility>

namespace Oxel {
namespace Notes {
namespace {

using namespace PhantomTagExtensionData;

// Tells each note as soon as it is complete: another member's once its
// value's kind is known.
class PhantomNoter {
public:
    PhantomNoter(ParseFailure& failure, const PhantomNoteObserver& tell) noexcept : m_failure(failure), m_tell(tell) {}

    void OtherMember(const std::string& name) { m_otherMember = PointerStep(name); }
    void OtherMemberValue(JsonKind value) {
        m_tell(PhantomNote{PhantomDepartureKind::kOtherMember, value, std::move(m_otherMember)});
    }
    void Depart(PhantomDepartureKind kind, JsonKind value, std::size_t times) {
        const bool atFlag = kind == PhantomDepartureKind::kFlagNotBoolean;
        m_tell(PhantomNote{kind, value, atFlag ? PointerStep(kPhantomMember) : "", times});
    }
    template <class Exception>
    void ParseFailed(std::size_t byte, const Exception& error) {
        m_failure = ParseFailure{error.what(), byte};
    }

private:
    ParseFailure& m_failure;
    const PhantomNoteObserver& m_tell;
    std::string m_otherMember;
};

}  // namespace

// The writer's own two texts have no departures, so the walk alone serves.
PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end) {
    std::vector<PhantomNote> notes;
    PhantomNotedRead read =
        ReadPhantomWithNotes(begin, end, [&notes](const PhantomNote& note) { notes.push_back(note); });
    read.notes = std::move(notes);
    return read;
}

PhantomNotedRead ReadPhantomWithNotes(const char* begin, const char* end, const PhantomNoteObserver& tell) {
    PhantomNotedRead read;
    // Nothing is told of a text that is no JSON: a walk that tells nothing
    // goes first.
    const PhantomNoteObserver none = [](const PhantomNote& /*note*/) {};
    PhantomNoter failing(read.parseFailure, none);
    if (!WalkPhantomFlagText(begin, end, failing) && read.parseFailure.Failed()) return read;
    PhantomNoter noter(read.parseFailure, tell);
    read.flag = WalkPhantomFlagText(begin, end, noter);
    return read;
}

}  // namespace Notes
}  // namespace Oxel
