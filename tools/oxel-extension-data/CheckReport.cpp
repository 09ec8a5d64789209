#include "CheckReport.h"

#include "DepartureWording.h"

#include "notes/ReadWithNotes.h"

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <optional>

namespace oxel_tool {
namespace {

constexpr int kDeparts = 3;

// The text a host string holds of `bytes`, with a line when a NUL cuts it.
std::string HostText(const std::string& bytes, CheckReport& report) {
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string::npos) return bytes;
    report.lines.push_back(
        CheckLine{"byte " + std::to_string(nul) + ": the text ends at a NUL byte: the rest is not read", false});
    return bytes.substr(0, nul);
}

std::string NoJsonLine(const Oxel::Notes::ParseFailure& failure, const char* outcome) {
    return "text is no JSON: " + failure.message + " (byte " + std::to_string(failure.byte) + "): " + outcome;
}

std::string Departures(std::size_t count) {
    if (count == 0) return "no departures";
    return std::to_string(count) + (count == 1 ? " departure" : " departures");
}

// Closes the report: the status, and a line for a text whose form alone
// departs from the writer's.
void Conclude(CheckReport& report, const std::string& bytes, const std::string& written, const std::string& read) {
    const std::size_t departures = report.lines.size();
    report.status = written == bytes ? 0 : kDeparts;
    if (report.status != 0 && departures == 0) {
        report.lines.push_back(CheckLine{
            "only the form departs from the writer's: whitespace, member order, escapes or the spelling of "
            "numbers; read --json prints the writer's own",
            false});
    }
    report.summary = read + ", " + Departures(departures) +
                     (report.status == 0 ? ": exactly the writer's own form" : "");
}

}  // namespace

CheckReport CheckFaceDeltaText(const std::string& bytes) {
    using namespace Oxel::PersistentIdExtensionData;
    CheckReport report;
    const std::string text = HostText(bytes, report);
    Oxel::EditableDataIdToPersistentIdMap map;
    const Oxel::Notes::FaceDeltaNotedRead read =
        Oxel::Notes::ReadFaceDeltaWithNotes(text.c_str(), text.c_str() + text.size(), map);
    if (read.parseFailure.Failed()) {
        report.lines.push_back(CheckLine{NoJsonLine(read.parseFailure, "nothing is read"), true});
        Conclude(report, bytes, Oxel::Payload::kEmptyMapText, "0 entries read");
        return report;
    }
    for (const FaceDeltaNote& note : read.notes) {
        report.lines.push_back(CheckLine{DescribeNote(note, note.entriesKept), note.ConsultsAssertionSwitch()});
    }
    const std::size_t stored = read.setCalls;
    // What the host map does with a key it holds already is the host's to
    // say; this one keeps one entry per key.
    if (stored > map.Size()) {
        const std::size_t repeats = stored - map.Size();
        report.lines.push_back(CheckLine{std::to_string(repeats) + (repeats == 1 ? " entry repeats" : " entries repeat") +
                                             " a key given before: the host map keeps one entry per key",
                                         false});
    }
    // Names read from JSON are UTF-8, so the writer takes every map read.
    FaceDeltaDataIdToPersistentIdMapExtensionData written(map);
    const std::size_t entries = map.Size();
    Conclude(report, bytes, written.AsExtensionDataContent().Data().Value(),
             std::to_string(entries) + (entries == 1 ? " entry read" : " entries read"));
    return report;
}

CheckReport CheckPhantomText(const std::string& bytes) {
    using namespace Oxel::PhantomTagExtensionData;
    CheckReport report;
    const std::string text = HostText(bytes, report);
    const Oxel::Notes::PhantomNotedRead noted =
        Oxel::Notes::ReadPhantomWithNotes(text.c_str(), text.c_str() + text.size());
    if (noted.parseFailure.Failed()) {
        report.lines.push_back(CheckLine{NoJsonLine(noted.parseFailure, "the flag reads false"), true});
    }
    for (const PhantomNote& note : noted.notes) {
        report.lines.push_back(CheckLine{DescribeNote(note), note.ConsultsAssertionSwitch()});
    }
    const bool read = noted.flag.value_or(false);
    PhantomObjectExtensionData2 written(read);
    Conclude(report, bytes, written.AsExtensionDataContent().Data().Value(),
             std::string("flag read: ") + (read ? "true" : "false"));
    return report;
}

}  // namespace oxel_tool
