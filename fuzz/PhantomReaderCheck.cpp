/*
 * Works out from the JSON library's document which flag a text states, then holds the phantom
 * reader, its assertion switch calls, the walk with notes and the written record to that answer.
 * The expectation is an optional: a stated false and a missing flag both make the object answer
 * false, but they differ in the expected number of switch calls. Check returns the first mismatch
 * as text.
 */
#include "FuzzChecks.h"
#include "IndependentJson.h"

#include "notes/ReadWithNotes.h"

#include <oxel/PhantomTagExtensionData.h>

#include <oxel_test/TypeIdTexts.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/StandIn.h>
#include <oxel_api/UTF8String.h>

#include <cstring>
#include <exception>
#include <optional>

namespace oxel_fuzz {
namespace {

using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

using oxel_test::kPhantomTypeId;

// The flag the text states, if it states one: the top-level object's member
// m_bPhantom, whose last occurrence the document keeps, is a boolean.
std::optional<bool> StatedFlag(const char* text) {
    const std::optional<nlohmann::json> document = ReadableDocument(text);
    if (!document || !document->is_object()) return std::nullopt;
    // For {"m_bPhantom":true,"m_bPhantom":1} the member found is the number 1, so no flag is
    // stated.
    const auto member = document->find("m_bPhantom");
    if (member == document->end() || !member->is_boolean()) return std::nullopt;
    return member->get<bool>();
}

std::string Check(const std::string& input) {
    Oxel::ExtensionDataContent record;
    record.SetData(Oxel::UTF8String(input.c_str()));
    const std::optional<bool> stated = StatedFlag(input.c_str());
    // Used for the answer and the written text only; stated itself is still needed below to tell a
    // false from a missing flag.
    const bool expected = stated.value_or(false);

    const std::size_t assertsBefore = Oxel::StandIn::AssertCallCount();
    PhantomObjectExtensionData2 phantom(record);
    // The counter is shared and is not reset here, so only its growth during construction counts.
    const std::size_t asserts = Oxel::StandIn::AssertCallCount() - assertsBefore;

    if (phantom.IsPhantom() != expected) {
        return std::string("the reader answered ") + (phantom.IsPhantom() ? "true" : "false") + " for a text that " +
               (stated ? "states " + std::string(*stated ? "true" : "false") : std::string("states no flag"));
    }
    const std::size_t expectedAsserts = stated ? 0 : 1;
    if (asserts != expectedAsserts) {
        return "the reader consulted the assertion switch " + std::to_string(asserts) + " times, not " +
               std::to_string(expectedAsserts);
    }
    // The walk's notes for an observer: exactly the one that explains a
    // missing flag consults the switch, and the flag is the same.
    const char* text = input.c_str();
    const Oxel::Notes::PhantomNotedRead noted = Oxel::Notes::ReadPhantomWithNotes(text, text + std::strlen(text));
    const std::size_t switchNotes = noted.AssertionSwitchCalls();
    if (switchNotes != asserts)
        return "the notes consult the assertion switch " + std::to_string(switchNotes) + " times";
    // stated is an optional, so a missing flag does not compare equal to a stated false.
    if (noted.flag != stated) return "the walk with notes read another flag";
    const Oxel::ExtensionDataContent written = phantom.AsExtensionDataContent();
    // The written text depends on the flag alone: spacing and other members of the input must not
    // reappear.
    const std::string canonical = expected ? "{\"m_bPhantom\":true}" : "{\"m_bPhantom\":false}";
    if (written.Data().Value() != canonical) return std::string("the object wrote ") + written.Data().Value();
    if (std::string(written.TypeId().Value()) != kPhantomTypeId) {
        return std::string("the record carries the type identifier ") + written.TypeId().Value();
    }
    return {};
}

}  // namespace

// An exception that leaves Check becomes a failure text instead of reaching the caller.
std::string CheckPhantomReader(const std::uint8_t* data, std::size_t size) {
    try {
        return Check(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& error) {
        return std::string("an exception left the phantom reader or writer: ") + error.what();
    } catch (...) {
        return "an exception of unknown type left the phantom reader or writer";
    }
}

}  // namespace oxel_fuzz
