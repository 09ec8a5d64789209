#include "DepartureWording.h"

#include "IdentifierEscaping.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace oxel_tool {
namespace {

using Oxel::Notes::FaceDeltaFinding;
using Oxel::Notes::FaceDeltaNote;
using Oxel::Notes::PhantomNote;
using Oxel::Payload::JsonKind;
using Oxel::PersistentIdExtensionData::FaceDeltaDepartureKind;
using Oxel::PersistentIdExtensionData::FaceDeltaLevel;
using Oxel::PhantomTagExtensionData::PhantomDepartureKind;

std::string KindText(JsonKind kind) {
    switch (kind) {
        case JsonKind::kNull: return "null";
        case JsonKind::kBoolean: return "a boolean";
        case JsonKind::kNumber: return "a number";
        case JsonKind::kString: return "a string";
        case JsonKind::kArray: return "an array";
        case JsonKind::kObject: return "an object";
    }
    return "a value";
}

std::string Ordinal(std::size_t rank) {
    switch (rank) {
        case 2: return "a second";
        case 3: return "a third";
        default: return "member " + std::to_string(rank) + ", another";
    }
}

std::string Times(std::size_t times) { return times == 2 ? "twice" : std::to_string(times) + " times"; }

// A number written with a fraction or an exponent, or too large for 64
// bits, as the reader takes it.
std::string TruncatedNumber(const FaceDeltaNote& note) {
    const double value = std::strtod(note.text.c_str(), nullptr);
    const std::string readAs = ": read as " + std::to_string(note.id);
    if (value != std::trunc(value)) return note.text + " is not an integer" + readAs;
    if (!Oxel::PersistentIdExtensionData::InPersistentIdRange(value))
        return note.text + " does not fit an int" + readAs;
    return note.text + " is not written as an integer" + readAs;
}

std::string DepartureWhat(const FaceDeltaNote& note) {
    const std::string kind = KindText(note.value);
    const bool inSetList = note.level == FaceDeltaLevel::kSetList;
    switch (note.kind.Departure()) {
        case FaceDeltaDepartureKind::kElementSkipped:
            return (note.value == JsonKind::kObject ? std::string("an empty object") : kind) +
                   " where an entry belongs: skipped";
        case FaceDeltaDepartureKind::kReadingEnds:
            if (note.level == FaceDeltaLevel::kRoot) {
                return kind +
                       " where the root array belongs: read as its only element, which ends the reading: "
                       "nothing is read";
            }
            return kind + " where an entry belongs: reading ends here, nothing after it is read";
        case FaceDeltaDepartureKind::kCandidateSkipped:
            if (note.level == FaceDeltaLevel::kSetList)
                return kind + " where a set list belongs: read as one empty set";
            if (note.level == FaceDeltaLevel::kSet) return kind + " where a set belongs: read as an empty set";
            return kind + " where an identifier belongs: skipped";
        case FaceDeltaDepartureKind::kRootObject:
            return "an object where the root array belongs: its member values are read as the elements, in name order";
        case FaceDeltaDepartureKind::kObjectRead:
            return inSetList
                       ? "an object where a set list belongs: its member values are read as the sets, in name order"
                       : "an object where a set belongs: its member values are read as its identifiers, in "
                         "name order";
        case FaceDeltaDepartureKind::kNullRead:
            return inSetList ? "null where a set list belongs: no sets"
                             : "null where a set belongs: read as an empty set";
        case FaceDeltaDepartureKind::kNumberAlone:
            return inSetList ? "a number where a set list belongs: read as one set of it"
                             : "a number where a set belongs: read as a set of it alone";
    }
    return "a departure";
}

std::string FaceDeltaWhat(const FaceDeltaNote& note) {
    if (note.kind.Walks()) return DepartureWhat(note);
    switch (note.kind.Finding()) {
        case FaceDeltaFinding::kOtherMember:
            return Ordinal(note.rank) + " member of the element: its sets are read under " + QuoteIdentifier(note.text);
        case FaceDeltaFinding::kNameRepeated:
            return QuoteIdentifier(note.text) + " given " + Times(note.times) + ": the last one is read";
        case FaceDeltaFinding::kKeyGivenAgain:
            return "the key " + QuoteIdentifier(note.text) + " was given before, at " + PlaceText(note.earlier) +
                   ": the map is given it twice";
        case FaceDeltaFinding::kKeyCut:
            return "the name holds a NUL byte: the key is cut to " + QuoteIdentifier(note.text);
        case FaceDeltaFinding::kIdWrapped:
            return note.text + " does not fit an int: read as " + std::to_string(note.id);
        case FaceDeltaFinding::kIdTruncated: return TruncatedNumber(note);
    }
    return "a departure";
}

// Only the findings' wordings carry a name or a number of the text.
std::string FaceDeltaKind(const FaceDeltaNote& note) {
    if (note.kind.Walks()) return DepartureWhat(note);
    switch (note.kind.Finding()) {
        case FaceDeltaFinding::kOtherMember:
            return "another member of an element: its sets are read under the first name";
        case FaceDeltaFinding::kNameRepeated: return "a name given more than once in one object: the last one is read";
        case FaceDeltaFinding::kKeyGivenAgain: return "a key given before: the map is given it again";
        case FaceDeltaFinding::kKeyCut: return "a name that holds a NUL byte: the key is cut at it";
        case FaceDeltaFinding::kIdWrapped: return "an integer that does not fit an int: read as its low 32 bits";
        case FaceDeltaFinding::kIdTruncated:
            return "a number not written as an integer: read truncated toward zero, beyond an int as -2147483648";
    }
    return "a departure";
}

std::string PhantomWhat(const PhantomNote& note) {
    switch (note.kind) {
        case PhantomDepartureKind::kRootNotObject:
            return KindText(note.value) + " where the object belongs: the flag reads false";
        case PhantomDepartureKind::kFlagMissing: return "no \"m_bPhantom\" member: the flag reads false";
        case PhantomDepartureKind::kFlagNotBoolean:
            return KindText(note.value) + " where the flag belongs: the flag reads false";
        case PhantomDepartureKind::kFlagRepeated:
            return "\"m_bPhantom\" given " + Times(note.times) + ": the last one is read";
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

std::string DescribeNote(const FaceDeltaNote& note) { return PlaceText(note.place) + ": " + FaceDeltaWhat(note); }

std::string DescribeNote(const PhantomNote& note) { return PlaceText(note.place) + ": " + PhantomWhat(note); }

std::string DescribeKind(const FaceDeltaNote& note) { return FaceDeltaKind(note); }

std::string DescribeKind(const PhantomNote& note) {
    if (note.kind == PhantomDepartureKind::kFlagRepeated)
        return "\"m_bPhantom\" given more than once: the last one is read";
    return PhantomWhat(note);
}

}  // namespace oxel_tool
