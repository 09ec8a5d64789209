#include "notes/ReadWithNotes.h"

#include <utility>

namespace Oxel {
namespace Notes {
namespace {

using namespace PhantomTagExtensionData;

// Tells each note as soon as it is complete: another member's once its value's kind is known.
struct PhantomNoter {
    ParseFailure& failure;
    const PhantomNoteObserver& tell;
    std::string otherMember;

    void OtherMember(const std::string& name) { otherMember = PointerStep(name); }
    void OtherMemberValue(JsonKind value) {
        tell(PhantomNote{PhantomDepartureKind::kOtherMember, value, std::move(otherMember)});
    }
    void Depart(PhantomDepartureKind kind, JsonKind value, std::size_t times) {
        const bool atFlag = kind == PhantomDepartureKind::kFlagNotBoolean;
        tell(PhantomNote{kind, value, atFlag ? PointerStep(kPhantomMember) : "", times});
    }
    template <class Exception>
    void ParseFailed(std::size_t byte, const Exception& error) {
        failure = ParseFailure{error.what(), byte};
    }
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
    // Nothing is told of a text that is no JSON: a walk that tells nothing goes first.
    const PhantomNoteObserver none = [](const PhantomNote& /*note*/) {};
    PhantomNoter failing{read.parseFailure, none, {}};
    if (!WalkPhantomFlagText(begin, end, failing) && read.parseFailure.Failed()) return read;
    PhantomNoter noter{read.parseFailure, tell, {}};
    read.flag = WalkPhantomFlagText(begin, end, noter);
    return read;
}

}  // namespace Notes
}  // namespace Oxel
