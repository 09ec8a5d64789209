#include "CheckReport.h"

#include "DepartureWording.h"
#include "FormDepartures.h"
#include "ShownText.h"

#include "notes/ReadWithNotes.h"

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <memory>
#include <optional>
#include <string_view>

namespace oxel_tool {
namespace {

constexpr int kDeparts = 3;

// Counts the departures it passes on.
class Lines {
public:
    explicit Lines(const CheckLines& lines) : m_lines(lines) {}

    void Depart(const std::string& text, bool consultsAssertionSwitch) {
        ++m_departures;
        Say(text, consultsAssertionSwitch);
    }
    void Say(const std::string& text, bool consultsAssertionSwitch = false) {
        m_lines(CheckLine{ShownText(text), consultsAssertionSwitch});
    }
    std::size_t Departures() const noexcept { return m_departures; }

private:
    const CheckLines& m_lines;
    std::size_t m_departures = 0;
};

// The end of the text a host string holds of `bytes`, with a line when a
// NUL cuts it. Byte positions count from 1, as the JSON library's do.
std::size_t HostTextLength(const std::string& bytes, Lines& lines) {
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string::npos) return bytes.size();
    lines.Depart("byte " + std::to_string(nul + 1) + ": the text ends at a NUL byte: the rest is not read", false);
    return nul;
}

std::string NoJsonLine(const Oxel::Notes::ParseFailure& failure, const char* outcome) {
    return "text is no JSON: " + failure.message + " (byte " + std::to_string(failure.byte) + "): " + outcome;
}

std::string Departures(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " departure" : " departures");
}

// The status, a line for a text whose form alone departs from the writer's,
// and the summary.
CheckOutcome Conclude(Lines& lines, const std::string& bytes, std::string_view written, const std::string& read) {
    CheckOutcome outcome;
    outcome.status = written == std::string_view(bytes) ? 0 : kDeparts;
    if (outcome.status == 0) {
        outcome.summary = read + ", no departures: exactly the writer's own form";
    } else if (lines.Departures() == 0) {
        lines.Say("only the form departs from the writer's: " + FormDepartures(bytes, written) +
                  "; read --json prints the writer's own");
        outcome.summary = read + ", no departures but its form";
    } else {
        outcome.summary = read + ", " + Departures(lines.Departures());
    }
    return outcome;
}

std::string EntriesRead(std::size_t entries) {
    return std::to_string(entries) + (entries == 1 ? " entry read" : " entries read");
}

}  // namespace

std::string PrintedLine(const CheckLine& line) { return (line.consultsAssertionSwitch ? "* " : "") + line.text; }

CheckOutcome CheckFaceDeltaText(const std::string& bytes, const CheckLines& told) {
    using namespace Oxel::PersistentIdExtensionData;
    Lines lines(told);
    const char* const begin = bytes.c_str();
    // *end is a NUL, the text's or the one that cuts it, as the walk needs.
    const char* const end = begin + HostTextLength(bytes, lines);
    std::unique_ptr<FaceDeltaDataIdToPersistentIdMapExtensionData> written;
    std::size_t entries = 0;
    {
        // Told as the walk makes each note certain; nothing of a text that
        // is no JSON.
        Oxel::EditableDataIdToPersistentIdMap map;
        const Oxel::Notes::FaceDeltaNotedRead read =
            Oxel::Notes::ReadFaceDeltaWithNotes(begin, end, map, [&lines](const Oxel::Notes::FaceDeltaNote& note) {
                lines.Depart(DescribeNote(note), note.ConsultsAssertionSwitch());
            });
        if (read.parseFailure.Failed()) {
            lines.Depart(NoJsonLine(read.parseFailure, "nothing is read"), true);
            return Conclude(lines, bytes, Oxel::Payload::kEmptyMapText, EntriesRead(0));
        }
        const std::size_t stored = read.setCalls;
        // What the host map does with a key it holds already is the host's
        // to say: the lines above name each key given again.
        if (stored > map.Size()) {
            const std::size_t merged = stored - map.Size();
            lines.Say("the host map keeps one entry per key: " + std::to_string(merged) +
                      (merged == 1 ? " entry given again is merged" : " entries given again are merged"));
        }
        entries = map.Size();
        // Names read from JSON are UTF-8, so the writer takes every map read.
        written = std::make_unique<FaceDeltaDataIdToPersistentIdMapExtensionData>(map);
    }
    const Oxel::ExtensionDataContent record = written->AsExtensionDataContent();
    written.reset();
    return Conclude(lines, bytes, record.Data().Value(), EntriesRead(entries));
}

CheckOutcome CheckPhantomText(const std::string& bytes, const CheckLines& told) {
    using namespace Oxel::PhantomTagExtensionData;
    Lines lines(told);
    const char* const begin = bytes.c_str();
    const char* const end = begin + HostTextLength(bytes, lines);
    const Oxel::Notes::PhantomNotedRead noted =
        Oxel::Notes::ReadPhantomWithNotes(begin, end, [&lines](const Oxel::Notes::PhantomNote& note) {
            lines.Depart(DescribeNote(note), note.ConsultsAssertionSwitch());
        });
    if (noted.parseFailure.Failed()) {
        lines.Depart(NoJsonLine(noted.parseFailure, "the flag reads false"), true);
    }
    const bool read = noted.flag.value_or(false);
    PhantomObjectExtensionData2 written(read);
    return Conclude(lines, bytes, written.AsExtensionDataContent().Data().Value(),
                    std::string("flag read: ") + (read ? "true" : "false"));
}

}  // namespace oxel_tool
