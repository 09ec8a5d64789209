#include "DepartureWording.h"

#include "PrintedForm.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace oxel_tool {
namespace {

using namespace Oxel::Notes;
using Oxel::PhantomTagExtensionData::kPhantomMember;

std::string KindText(JsonKind kind) {
    static const char* const kTexts[] = {"null", "a boolean", "a number", "a string", "an array", "an object"};
    return kTexts[static_cast<std::size_t>(kind)];
}

std::string Times(std::size_t times) { return times == 2 ? "twice" : std::to_string(times) + " times"; }

std::string DepartureWhat(const FaceDeltaNote& note) {
    const std::string kind = KindText(note.value);
    const bool inSetList = note.level == FaceDeltaLevel::kSetList;
    switch (note.kind.Departure()) {
        case FaceDeltaDepartureKind::kElementSkipped:
            return (note.value == JsonKind::kObject ? "an empty object" : kind) + " where an entry belongs: skipped";
        case FaceDeltaDepartureKind::kReadingEnds:
            if (note.level != FaceDeltaLevel::kRoot)
                return kind + " where an entry belongs: reading ends here, nothing after it is read";
            return kind +
                   " where the root array belongs: read as its only element, which ends the reading: nothing "
                   "is read";
        case FaceDeltaDepartureKind::kCandidateSkipped:
            if (inSetList) return kind + " where a set list belongs: read as one empty set";
            if (note.level == FaceDeltaLevel::kSet) return kind + " where a set belongs: read as an empty set";
            return kind + " where an identifier belongs: skipped";
        case FaceDeltaDepartureKind::kRootObject:
            return "an object where the root array belongs: its member values are read as the elements, in name order";
        case FaceDeltaDepartureKind::kObjectRead:
            return inSetList
                       ? "an object where a set list belongs: its member values are read as the sets, in name order"
                       : "an object where a set belongs: its member values are read as its identifiers, in name "
                         "order";
        case FaceDeltaDepartureKind::kNullRead:
            return inSetList ? "null where a set list belongs: no sets"
                             : "null where a set belongs: read as an empty set";
        case FaceDeltaDepartureKind::kNumberAlone:
            return inSetList ? "a number where a set list belongs: read as one set of it"
                             : "a number where a set belongs: read as a set of it alone";
    }
    return "a departure";
}

std::string FindingWhat(const FaceDeltaNote& note) {
    const std::string readAs = ": read as " + std::to_string(note.id);
    switch (note.kind.Finding()) {
        case FaceDeltaFinding::kOtherMember:
            return (note.rank == 2   ? std::string("a second")
                    : note.rank == 3 ? std::string("a third")
                                     : "member " + std::to_string(note.rank) + ", another") +
                   " member of the element: its sets are read under " + QuoteIdentifier(note.text);
        case FaceDeltaFinding::kNameRepeated:
            return QuoteIdentifier(note.text) + " given " + Times(note.times) + ": the last one is read";
        case FaceDeltaFinding::kKeyGivenAgain:
            return "the key " + QuoteIdentifier(note.text) + " was given before, at " + PlaceText(note.earlier) +
                   ": the map is given it twice";
        case FaceDeltaFinding::kKeyCut:
            return "the name holds a NUL byte: the key is cut to " + QuoteIdentifier(note.text);
        case FaceDeltaFinding::kIdWrapped: return note.text + " does not fit an int" + readAs;
        case FaceDeltaFinding::kIdTruncated: {
            // Written with a fraction or an exponent, or too large for 64 bits.
            const double value = std::strtod(note.text.c_str(), nullptr);
            if (value != std::trunc(value)) return note.text + " is not an integer" + readAs;
            if (!Oxel::PersistentIdExtensionData::InPersistentIdRange(value))
                return note.text + " does not fit an int" + readAs;
            return note.text + " is not written as an integer" + readAs;
        }
    }
    return "a departure";
}

// Only the findings' wordings carry a name or a number of the text.
std::string FindingKind(FaceDeltaFinding finding) {
    static const char* const kKinds[] = {
        "another member of an element: its sets are read under the first name",
        "a name given more than once in one object: the last one is read",
        "a name that holds a NUL byte: the key is cut at it",
        "a key given before: the map is given it again",
        "an integer that does not fit an int: read as its low 32 bits",
        "a number not written as an integer: read truncated toward zero, beyond an int as -2147483648",
    };
    return kKinds[static_cast<std::size_t>(finding) - static_cast<std::size_t>(FaceDeltaFinding::kOtherMember)];
}

std::string Flag() { return '"' + std::string(kPhantomMember) + '"'; }

std::string PhantomWhat(const PhantomNote& note) {
    switch (note.kind) {
        case PhantomDepartureKind::kRootNotObject:
            return KindText(note.value) + " where the object belongs: the flag reads false";
        case PhantomDepartureKind::kFlagMissing: return "no " + Flag() + " member: the flag reads false";
        case PhantomDepartureKind::kFlagNotBoolean:
            return KindText(note.value) + " where the flag belongs: the flag reads false";
        case PhantomDepartureKind::kFlagRepeated:
            return Flag() + " given " + Times(note.times) + ": the last one is read";
        case PhantomDepartureKind::kOtherMember: return "a member the reader does not read: passed over";
    }
    return "a departure";
}

}  // namespace

std::string PlaceText(const std::string& pointer) {
    if (pointer.empty()) return "(root)";
    const std::string quoted = QuoteIdentifier(pointer);
    return quoted.substr(1, quoted.size() - 2);
}

std::string DescribeNote(const FaceDeltaNote& note) {
    return PlaceText(note.place) + ": " + (note.kind.Walks() ? DepartureWhat(note) : FindingWhat(note));
}

std::string DescribeNote(const PhantomNote& note) { return PlaceText(note.place) + ": " + PhantomWhat(note); }

std::string DescribeKind(const FaceDeltaNote& note) {
    return note.kind.Walks() ? DepartureWhat(note) : FindingKind(note.kind.Finding());
}

std::string DescribeKind(const PhantomNote& note) {
    if (note.kind == PhantomDepartureKind::kFlagRepeated) return Flag() + " given more than once: the last one is read";
    return PhantomWhat(note);
}

}  // namespace oxel_tool
