/*
 * Reads one arbitrary text with the face delta reader and by several other routes, and returns the
 * first disagreement in words, or the empty text when there is none. Check takes the reader's map
 * and its number of assertion switch calls as the reference for the document reader and the walk
 * with notes, while the recogniser and the general walk are compared with each other. A separate
 * JSON parse then judges the map itself where the text leaves no room for leniency, and the write
 * and read round trip comes last.
 */
#include "FaceDeltaRoundTrip.h"
#include "FuzzChecks.h"
#include "IndependentJson.h"

#include "notes/ReadWithNotes.h"
#include "persistent_id/FaceDeltaBuffer.h"
#include "persistent_id/FaceDeltaTextFastPath.h"
#include "persistent_id/FaceDeltaTextWalk.h"

#include <oxel_test/DocumentOracle.h>
#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/StandIn.h>
#include <oxel_api/UTF8String.h>

#include <algorithm>
#include <cstring>

#include <exception>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace oxel_fuzz {
namespace {

using json = nlohmann::json;
using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

// Gives the number when it is an integer that fits an int, and nothing otherwise: 2147483647
// passes, 2147483648 does not.
std::optional<int> SpelledId(const json& value) {
    // Must come before the signed test, since is_number_integer also holds for unsigned values.
    // Read as signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto id = value.get<json::number_unsigned_t>();
        if (id > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(id);
    }
    if (value.is_number_integer()) {
        const auto id = value.get<json::number_integer_t>();
        if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(id);
    }
    // Reached by everything that is not an integer, also by 1.0, which the JSON library keeps as a
    // floating point number.
    return std::nullopt;
}

// The entries a document spells when it has exactly the writer's form: null,
// or an array of one-member objects with distinct names free of NUL, each
// holding an array of arrays of integers in the range of int. Nothing for
// any other document, where the reader's leniency decides.
std::optional<oxel_test::Entries> SpelledEntries(const json& document) {
    oxel_test::Entries entries;
    // An empty list, not nothing: null spells the empty map, and Check then requires the reader to
    // give one.
    if (document.is_null()) return entries;
    if (!document.is_array()) return std::nullopt;
    std::set<std::string> names;
    for (const json& element : document) {
        if (!element.is_object() || element.size() != 1) return std::nullopt;
        const std::string& name = element.begin().key();
        // The insertion fails on a name seen before, which makes the whole document one that this
        // function does not judge.
        if (name.find('\0') != std::string::npos || !names.insert(name).second) return std::nullopt;
        const json& setList = element.begin().value();
        if (!setList.is_array()) return std::nullopt;
        oxel_test::SetList sets;
        for (const json& set : setList) {
            if (!set.is_array()) return std::nullopt;
            oxel_test::Set ids;
            for (const json& value : set) {
                const std::optional<int> id = SpelledId(value);
                if (!id) return std::nullopt;
                ids.push_back(*id);
            }
            sets.push_back(std::move(ids));
        }
        entries.emplace_back(name, std::move(sets));
    }
    return entries;
}

// The entries a buffer gives and how many departures it replays.
struct Filled {
    oxel_test::Entries entries;
    std::size_t departures = 0;
};

Filled Fill(const Oxel::PersistentIdExtensionData::FaceDeltaBuffer& buffer) {
    Oxel::EditableDataIdToPersistentIdMap map;
    Filled filled;
    // The callback counts the departures and ignores their places, since the checks ask only
    // whether there were any.
    buffer.Fill(map, [&filled](std::uint64_t /*place*/) { ++filled.departures; });
    filled.entries = oxel_test::FromHost(map);
    return filled;
}

// Where the recogniser of the writer's own layout accepts a text, the
// general walk must read it the same, and without a departure.
std::string CheckRecogniser(const char* text) {
    using namespace Oxel::PersistentIdExtensionData;
    FaceDeltaBuffer recognised;
    // A refusal is no failure, as the recogniser may turn down any text; only what it accepts is
    // held to the general walk.
    if (!ReadFaceDeltaTextInWriterForm(text, text + std::strlen(text), recognised)) return {};
    FaceDeltaBuffer walked;
    if (!WalkFaceDeltaText(text, text + std::strlen(text), walked)) {
        return "the recogniser accepted a text that is no JSON";
    }
    const Filled fast = Fill(recognised);
    const Filled general = Fill(walked);
    if (fast.entries != general.entries) return "the recogniser and the general walk read different maps";
    // Both counts must be 0, not merely equal, or a departure that both routes report would go
    // unnoticed.
    if (fast.departures != 0 || general.departures != 0) return "a text the recogniser accepts has departures";
    return {};
}

// Compares field by field, so a field added to the note has to be added here too, or a difference
// in it would pass unseen.
bool SameNote(const Oxel::Notes::FaceDeltaNote& a, const Oxel::Notes::FaceDeltaNote& b) {
    return a.kind == b.kind && a.level == b.level && a.value == b.value && a.place == b.place && a.text == b.text &&
           a.earlier == b.earlier && a.id == b.id && a.times == b.times && a.rank == b.rank;
}

// The walk's notes for an observer: those that consult the assertion
// switch must be the reader's calls of it, and the map the same; told as
// they come, they are the same notes in the same order.
std::string CheckNotes(const char* text, const oxel_test::Entries& entries, std::size_t asserts) {
    const char* const end = text + std::strlen(text);
    Oxel::EditableDataIdToPersistentIdMap map;
    const Oxel::Notes::FaceDeltaNotedRead listed = Oxel::Notes::ReadFaceDeltaWithNotes(text, end, map);
    // The listed notes are tied to the reader through this count: a text for which the reader
    // called the switch twice must give exactly two notes that consult it.
    const std::size_t switchNotes = listed.AssertionSwitchCalls();
    if (switchNotes != asserts) {
        return std::to_string(switchNotes) + " notes consult the assertion switch, the reader called it " +
               std::to_string(asserts) + " times";
    }
    if (oxel_test::FromHost(map) != entries) return "the walk with notes read another map";
    std::vector<Oxel::Notes::FaceDeltaNote> told;
    Oxel::EditableDataIdToPersistentIdMap toldMap;
    // The second read gets a map of its own, so that entries left by the first cannot hide one
    // that this read fails to set.
    const Oxel::Notes::FaceDeltaNotedRead streamed = Oxel::Notes::ReadFaceDeltaWithNotes(
        text, end, toldMap, [&told](const Oxel::Notes::FaceDeltaNote& note) { told.push_back(note); });
    if (streamed.parseFailure.Failed() != listed.parseFailure.Failed()) return "only one way of noting parsed";
    // The form of std::equal with four iterators also fails on different lengths, so a note
    // missing at the end is found.
    if (!std::equal(told.begin(), told.end(), listed.notes.begin(), listed.notes.end(), SameNote)) {
        return "the notes told as they come are not those listed";
    }
    if (oxel_test::FromHost(toldMap) != entries) return "the walk that tells its notes read another map";
    return {};
}

std::string Check(const std::string& input) {
    Oxel::ExtensionDataContent record;
    // Passing a C string ends the text at the first NUL, and the other routes below get the same
    // c_str(), so all see one text: of "null", a NUL and "x", only "null" is read.
    record.SetData(Oxel::UTF8String(input.c_str()));
    // The counter keeps running across reads, so only the difference around a single read tells
    // its calls. Nothing else that may consult the switch should come between the two readings.
    const std::size_t assertsBefore = Oxel::StandIn::AssertCallCount();
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(record);
    const std::size_t asserts = Oxel::StandIn::AssertCallCount() - assertsBefore;
    const oxel_test::Entries entries = oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap());

    Oxel::EditableDataIdToPersistentIdMap oracleMap;
    const std::size_t oracleAssertsBefore = Oxel::StandIn::AssertCallCount();
    oxel_test::OracleReadFaceDelta(input.c_str(), oracleMap);
    const std::size_t oracleAsserts = Oxel::StandIn::AssertCallCount() - oracleAssertsBefore;
    if (oxel_test::FromHost(oracleMap) != entries) return "the document reader read another map";
    if (oracleAsserts != asserts) {
        return "the reader consulted the assertion switch " + std::to_string(asserts) + " times, the document reader " +
               std::to_string(oracleAsserts) + " times";
    }
    const std::string recogniser = CheckRecogniser(input.c_str());
    if (!recogniser.empty()) return recogniser;
    const std::string notes = CheckNotes(input.c_str(), entries, asserts);
    if (!notes.empty()) return notes;

    const std::optional<json> document = ReadableDocument(input.c_str());
    // Tests one direction only: an unreadable text must give no entries, but a readable one may
    // give none as well.
    if (!document && !entries.empty()) return "a text that cannot be read gave entries";
    if (document) {
        const std::optional<oxel_test::Entries> spelled = SpelledEntries(*document);
        // Where SpelledEntries gives nothing, the map is not judged here; such texts rest on the
        // comparisons above.
        if (spelled && *spelled != entries) return "a text in the writer's form gave another map than it spells";
    }
    return CheckWriteReadFixedPoint(delta, entries);
}

}  // namespace

// An exception that leaves the check counts as a broken property, so it is turned into a message
// like the others. A caller needs to look only at whether the returned text is empty.
std::string CheckFaceDeltaReader(const std::uint8_t* data, std::size_t size) {
    try {
        return Check(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& error) {
        return std::string("an exception left the face delta reader or writer: ") + error.what();
    } catch (...) {
        return "an exception of unknown type left the face delta reader or writer";
    }
}

}  // namespace oxel_fuzz
