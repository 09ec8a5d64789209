#include "CheckReport.h"

#include "DepartureWording.h"
#include "FormDepartures.h"
#include "ShownText.h"
#include "StreamedMap.h"
#include "WrittenEntry.h"

#include "notes/ReadWithNotes.h"

#include <oxel/PhantomTagExtensionData.h>

#include <string_view>

namespace oxel_tool {
namespace {

using namespace Oxel::Notes;
using Oxel::Payload::kEmptyMapText;

// Counts the departures it passes on. Lines that carry their kinds are
// counted by them, not printed: a departure's text is asked for only when
// they do not, its kind only when they do.
class Lines {
public:
    Lines(const CheckLines& lines, bool kinds) : m_lines(lines), m_kinds(kinds) {}

    template <class Text, class Kind>
    void Depart(const Text& text, bool consultsAssertionSwitch, const Kind& kind) {
        ++departures;
        m_lines(m_kinds ? CheckLine{{}, consultsAssertionSwitch, true, ShownText(kind())}
                        : CheckLine{ShownText(text()), consultsAssertionSwitch, true, {}});
    }
    template <class Note>
    void Depart(const Note& note) {
        Depart([&note] { return DescribeNote(note); }, note.ConsultsAssertionSwitch(),
               [&note] { return DescribeKind(note); });
    }
    void Say(const std::string& text) { m_lines(CheckLine{ShownText(text), false, false, {}}); }

    std::size_t departures = 0;

private:
    const CheckLines& m_lines;
    bool m_kinds;
};

// The end of the text a host string holds of `bytes`, with a line when a
// NUL cuts it. Byte positions count from 1, as the JSON library's do.
std::size_t HostTextLength(const std::string& bytes, Lines& lines) {
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string::npos) return bytes.size();
    const char* const what = "the text ends at a NUL byte: the rest is not read";
    lines.Depart([&] { return "byte " + std::to_string(nul + 1) + ": " + what; }, false,
                 [what] { return std::string(what); });
    return nul;
}

void DepartNoJson(Lines& lines, const ParseFailure& failure, const std::string& outcome) {
    const std::string what = "text is no JSON: ";
    lines.Depart([&] { return what + failure.message + " (byte " + std::to_string(failure.byte) + "): " + outcome; },
                 true, [&] { return what + outcome; });
}

// The status, a line for a text whose form alone departs from the writer's,
// and the summary. `same`: whether the text is exactly the writer's own for
// what was read; `written` gives that text, asked for only when the form
// alone departs.
template <class Written>
CheckOutcome Conclude(Lines& lines, const std::string& bytes, bool same, const Written& written,
                      const std::string& whatWasRead) {
    if (same) return CheckOutcome{whatWasRead + ", no departures: exactly the writer's own form", 0};
    if (lines.departures == 0) {
        lines.Say("only the form departs from the writer's: " + FormDepartures(bytes, written()) +
                  "; read --json prints the writer's own");
        return CheckOutcome{whatWasRead + ", no departures but its form", 3};
    }
    const std::string departures = lines.departures == 1 ? " departure" : " departures";
    return CheckOutcome{whatWasRead + ", " + std::to_string(lines.departures) + departures, 3};
}

// The writer's text of the entries the reader stores, as they come, to
// `put` in pieces while `wanted()`.
template <class Put, class Wanted>
StreamedMap WrittenMap(const Put& put, const Wanted& wanted) {
    return StreamedMap([put, wanted, entries = std::size_t{0}](const Oxel::UTF8String& key,
                                                               const Oxel::PersistentIdSetSet& sets) mutable {
        if (!wanted()) return;
        const char separator = entries++ == 0 ? Oxel::Payload::kMapOpen : Oxel::Payload::kSeparator;
        put(std::string_view(&separator, 1));
        PutWrittenEntry(key, sets, put);
    });
}

std::string EntriesRead(std::size_t entries) {
    return std::to_string(entries) + (entries == 1 ? " entry read" : " entries read");
}

// The map the reader makes is never held: its entries are compared with the
// text as the reader stores them, and only a key given again, which the
// notes name, tells the host map's keeping one entry per key.
CheckOutcome CheckFaceDelta(const std::string& bytes, const CheckLines& told, bool kinds) {
    Lines lines(told, kinds);
    const char* const begin = bytes.c_str();
    // *end is a NUL, the text's or the one that cuts it, as the walk needs.
    const char* const end = begin + HostTextLength(bytes, lines);
    const std::string_view text(bytes);
    std::size_t at = 0;
    bool same = true;
    StreamedMap compared = WrittenMap(
        [&](std::string_view piece) {
            same = same && text.substr(at, piece.size()) == piece;
            at += piece.size();
        },
        [&same] { return same; });
    std::size_t givenAgain = 0;
    const FaceDeltaNotedRead read = ReadFaceDeltaWithNotes(begin, end, compared, [&](const FaceDeltaNote& note) {
        if (note.kind == FaceDeltaFinding::kKeyGivenAgain) ++givenAgain;
        lines.Depart(note);
    });
    if (read.parseFailure.Failed()) {
        DepartNoJson(lines, read.parseFailure, "nothing is read");
        return Conclude(
            lines, bytes, bytes == kEmptyMapText, [] { return std::string(kEmptyMapText); }, EntriesRead(0));
    }
    // What the host map does with a key it holds already is the host's
    // to say: the lines above name each key given again.
    if (givenAgain > 0) {
        lines.Say("the host map keeps one entry per key: " + std::to_string(givenAgain) +
                  (givenAgain == 1 ? " entry given again is merged" : " entries given again are merged"));
    }
    same = same && givenAgain == 0 &&
           (at == 0 ? text == kEmptyMapText : text.substr(at) == std::string_view(&Oxel::Payload::kMapClose, 1));
    // The writer's text of what was read, read again: only for a text
    // without a key given again, whose entries are the map's.
    const auto written = [begin, end] {
        std::string writtenText;
        StreamedMap map =
            WrittenMap([&writtenText](std::string_view piece) { writtenText += piece; }, [] { return true; });
        ReadFaceDeltaWithNotes(begin, end, map, [](const FaceDeltaNote& /*note*/) {});
        return writtenText.empty() ? std::string(kEmptyMapText) : writtenText + Oxel::Payload::kMapClose;
    };
    return Conclude(lines, bytes, same, written, EntriesRead(read.setCalls - givenAgain));
}

CheckOutcome CheckPhantom(const std::string& bytes, const CheckLines& told, bool kinds) {
    Lines lines(told, kinds);
    const char* const begin = bytes.c_str();
    const char* const end = begin + HostTextLength(bytes, lines);
    const PhantomNotedRead noted =
        ReadPhantomWithNotes(begin, end, [&lines](const PhantomNote& note) { lines.Depart(note); });
    if (noted.parseFailure.Failed()) DepartNoJson(lines, noted.parseFailure, "the flag reads false");
    const bool flag = noted.flag.value_or(false);
    const std::string written =
        Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2(flag).AsExtensionDataContent().Data().Value();
    return Conclude(
        lines, bytes, written == bytes, [&written] { return std::string(written); },
        std::string("flag read: ") + (flag ? "true" : "false"));
}

}  // namespace

std::string PrintedLine(const CheckLine& line) { return (line.consultsAssertionSwitch ? "* " : "") + line.text; }

CheckOutcome CheckFaceDeltaText(const std::string& bytes, const CheckLines& told) {
    return CheckFaceDelta(bytes, told, false);
}
CheckOutcome CheckPhantomText(const std::string& bytes, const CheckLines& told) {
    return CheckPhantom(bytes, told, false);
}
CheckOutcome CheckFaceDeltaTextByKind(const std::string& bytes, const CheckLines& told) {
    return CheckFaceDelta(bytes, told, true);
}
CheckOutcome CheckPhantomTextByKind(const std::string& bytes, const CheckLines& told) {
    return CheckPhantom(bytes, told, true);
}

}  // namespace oxel_tool
