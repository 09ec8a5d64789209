// How check words what the library's readers tell of a data text.
#include "CheckReport.h"
#include "PrintedForm.h"

#include "persistent_id/PersistentIdConversion.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace oxel_tool {
namespace {

using namespace Oxel::Notes;
using Oxel::PersistentIdExtensionData::InPersistentIdRange;
using Oxel::PhantomTagExtensionData::kPhantomMember;
using D = FaceDeltaDepartureKind;
using L = FaceDeltaLevel;

// The enumerator's value is the index, so the texts must stand in JsonKind's order, and a kind
// added there needs a text here.
std::string KindText(JsonKind kind) {
    static const char* const kTexts[] = {"null", "a boolean", "a number", "a string", "an array", "an object"};
    return kTexts[static_cast<std::size_t>(kind)];
}

std::string Times(std::size_t times) { return times == 2 ? "twice" : std::to_string(times) + " times"; }

// "<what stands there> where <what belongs there> belongs: <what the reader does>", by the kind of departure and the
// level it stands at.
std::string DepartureWhat(const FaceDeltaNote& note, std::string what) {
    // A row is found by kind and level together, because one kind can read differently at two
    // levels: kReadingEnds at the root reads nothing, at an element it stops there. A pair without
    // a row falls through to the bare "a departure" below.
    static const std::tuple<D, L, std::string_view> kWordings[] = {
        {D::kElementSkipped, L::kElement, "skipped"},
        {D::kReadingEnds, L::kRoot, "read as its only element, which ends the reading: nothing is read"},
        {D::kReadingEnds, L::kElement, "reading ends here, nothing after it is read"},
        {D::kCandidateSkipped, L::kSetList, "read as one empty set"},
        {D::kCandidateSkipped, L::kSet, "read as an empty set"},
        {D::kCandidateSkipped, L::kCandidate, "skipped"},
        {D::kRootObject, L::kRoot, "its member values are read as the elements, in name order"},
        {D::kObjectRead, L::kSetList, "its member values are read as the sets, in name order"},
        {D::kObjectRead, L::kSet, "its member values are read as its identifiers, in name order"},
        {D::kNullRead, L::kSetList, "no sets"},
        {D::kNullRead, L::kSet, "read as an empty set"},
        {D::kNumberAlone, L::kSetList, "read as one set of it"},
        {D::kNumberAlone, L::kSet, "read as a set of it alone"},
    };
    // Indexed by the level's value, so the order must be FaceDeltaLevel's, from the root inwards.
    static constexpr std::string_view kBelongs[] = {"the root array", "an entry", "a set list", "a set",
                                                    "an identifier"};
    // An object is what belongs at an element, so one that is skipped there is told as empty; "an
    // object where an entry belongs" would explain nothing.
    const bool empty = note.kind == D::kElementSkipped && note.value == JsonKind::kObject;
    for (const auto& [kind, level, does] : kWordings) {
        if (note.kind == kind && note.level == level) {
            what.reserve(what.size() + 120);  // one allocation: a text can depart at every element
            return what.append(empty ? "an empty object" : KindText(note.value))
                .append(" where ")
                .append(kBelongs[static_cast<std::size_t>(note.level)])
                .append(" belongs: ")
                .append(does);
        }
    }
    return "a departure";
}

// Words the findings, which carry a name or a number of the text. The names go through
// QuoteIdentifier, so that their quotes and control bytes come out escaped.
std::string FindingWhat(const FaceDeltaNote& note) {
    const std::string readAs = ": read as " + std::to_string(note.id);
    // note.kind holds departures and findings in one range of numbers, hence the cast. Describe
    // sends only findings here.
    switch (static_cast<FaceDeltaFinding>(note.kind.Number())) {
        case FaceDeltaFinding::kOtherMember:
            // Rank 4 gives "member 4, another member of the element"; ranks 2 and 3 have words of
            // their own.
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
            // The order of the tests matters. "1.5" has a fraction and stops here, as would a
            // fraction beyond an int; "1e10" is whole but out of range and stops at the next test;
            // "1e2" passes both, so only its spelling is at fault, and it is read as 100.
            if (value != std::trunc(value)) return note.text + " is not an integer" + readAs;
            if (!InPersistentIdRange(value)) return note.text + " does not fit an int" + readAs;
            return note.text + " is not written as an integer" + readAs;
        }
    }
    return "a departure";
}

std::string Flag() { return '"' + std::string(kPhantomMember) + '"'; }

// Names no place; Describe puts it in front. Of these wordings only the one for kFlagRepeated
// holds a number that varies with the text, which is why Describe words that one differently by
// kind.
std::string PhantomWhat(const PhantomNote& note) {
    using P = PhantomDepartureKind;
    const std::string readsFalse = ": the flag reads false";
    switch (note.kind) {
        case P::kRootNotObject: return KindText(note.value) + " where the object belongs" + readsFalse;
        case P::kFlagMissing: return "no " + Flag() + " member" + readsFalse;
        case P::kFlagNotBoolean: return KindText(note.value) + " where the flag belongs" + readsFalse;
        case P::kFlagRepeated: return Flag() + " given " + Times(note.times) + ": the last one is read";
        case P::kOtherMember: return "a member the reader does not read: passed over";
    }
    return "a departure";
}

}  // namespace

std::string PlaceText(const std::string& pointer) {
    // An empty pointer is the whole text; a member with an empty name has the pointer "/", so the
    // two stay apart.
    if (pointer.empty()) return "(root)";
    const std::string quoted = QuoteIdentifier(pointer);
    // QuoteIdentifier is used for its escapes, and its two enclosing quotes are cut off again.
    return quoted.substr(1, quoted.size() - 2);
}

std::string Describe(const FaceDeltaNote& note, bool byKind) {
    // Only the findings' wordings carry a name or a number of the text.
    static const char* const kFindingKinds[] = {
        "another member of an element: its sets are read under the first name",
        "a name given more than once in one object: the last one is read",
        "a name that holds a NUL byte: the key is cut at it",
        "a key given before: the map is given it again",
        "an integer that does not fit an int: read as its low 32 bits",
        "a number not written as an integer: read truncated toward zero, beyond an int as -2147483648",
    };
    // Findings are numbered after the departures, so the difference is negative for a departure
    // and otherwise the index into kFindingKinds. That table must therefore follow the order of
    // the enumerators, not that of the cases in FindingWhat.
    const int finding = note.kind.Number() - Oxel::PersistentIdExtensionData::kFaceDeltaDepartureKinds;
    if (byKind && finding >= 0) return kFindingKinds[finding];
    // By kind, only departures get this far, and their wording depends on kind, level and value
    // type alone. Leaving out the place is enough to make equal departures share one text, which
    // the counting by kind compares.
    std::string place = byKind ? std::string() : PlaceText(note.place) + ": ";
    return finding < 0 ? DepartureWhat(note, std::move(place)) : place + FindingWhat(note);
}

// "given 3 times" and "given twice" would be counted as two kinds, so by kind the number gives way
// to "more than once".
std::string Describe(const PhantomNote& note, bool byKind) {
    if (!byKind) return PlaceText(note.place) + ": " + PhantomWhat(note);
    const bool repeated = note.kind == PhantomDepartureKind::kFlagRepeated;
    return repeated ? Flag() + " given more than once: the last one is read" : PhantomWhat(note);
}

}  // namespace oxel_tool
