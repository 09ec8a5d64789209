#include "CheckReport.h"

#include "DepartureWording.h"
#include "FormDepartures.h"
#include "ShownText.h"
#include "StreamedMap.h"
#include "WrittenEntry.h"

#include "notes/ReadWithNotes.h"

#include <oxel/PhantomTagExtensionData.h>

#include <functional>
#include <string_view>

namespace oxel_tool {
namespace {

using Oxel::Notes::FaceDeltaFinding;
using Oxel::Notes::FaceDeltaNote;
using Oxel::Notes::PhantomNote;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

constexpr int kDeparts = 3;

// Counts the departures it passes on.
class Lines {
public:
    Lines(const CheckLines& lines, bool kinds) : m_lines(lines), m_kinds(kinds) {}

    // Lines that carry their kinds are counted by them, not printed: a
    // departure's text is asked for only when they do not, its kind only
    // when they do.
    template <class Text, class Kind>
    void Depart(const Text& text, bool consultsAssertionSwitch, const Kind& kind) {
        ++m_departures;
        m_lines(m_kinds ? CheckLine{{}, consultsAssertionSwitch, true, ShownText(kind())}
                        : CheckLine{ShownText(text()), consultsAssertionSwitch, true, {}});
    }
    void Say(const std::string& text) { m_lines(CheckLine{ShownText(text), false, false, {}}); }
    std::size_t Departures() const noexcept { return m_departures; }

private:
    const CheckLines& m_lines;
    bool m_kinds;
    std::size_t m_departures = 0;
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

void DepartNoJson(Lines& lines, const Oxel::Notes::ParseFailure& failure, const char* outcome) {
    lines.Depart(
        [&] {
            return "text is no JSON: " + failure.message + " (byte " + std::to_string(failure.byte) + "): " + outcome;
        },
        true, [outcome] { return std::string("text is no JSON: ") + outcome; });
}

std::string Departures(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " departure" : " departures");
}

// The status, a line for a text whose form alone departs from the writer's,
// and the summary. `same`: whether the text is exactly the writer's own for
// what was read; `written` gives that text, asked for only when the form
// alone departs.
CheckOutcome Conclude(Lines& lines, const std::string& bytes, bool same, const std::function<std::string()>& written,
                      const std::string& read) {
    CheckOutcome outcome;
    outcome.status = same ? 0 : kDeparts;
    if (same) {
        outcome.summary = read + ", no departures: exactly the writer's own form";
    } else if (lines.Departures() == 0) {
        lines.Say("only the form departs from the writer's: " + FormDepartures(bytes, written()) +
                  "; read --json prints the writer's own");
        outcome.summary = read + ", no departures but its form";
    } else {
        outcome.summary = read + ", " + Departures(lines.Departures());
    }
    return outcome;
}

// Whether a text is the writer's own text of the entries the reader stores,
// found entry by entry as they come: the root array of their texts, or
// null for none.
class WrittenComparison {
public:
    explicit WrittenComparison(std::string_view text) noexcept : m_text(text) {}

    void Entry(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
        if (!m_same) return;
        Put(std::string_view(m_entries++ == 0 ? "[" : ","));
        PutWrittenEntry(key, sets, [this](std::string_view piece) { Put(piece); });
    }
    bool Same() const noexcept {
        if (!m_same) return false;
        return m_entries == 0 ? m_text == Oxel::Payload::kEmptyMapText : m_text.substr(m_at) == "]";
    }

private:
    void Put(std::string_view piece) noexcept {
        m_same = m_same && m_text.substr(m_at, piece.size()) == piece;
        m_at += piece.size();
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_entries = 0;
    bool m_same = true;
};

// The writer's text of the entries the reader stores, read again: only for
// a text without a key given again, whose entries are the map's.
std::string WrittenText(const char* begin, const char* end) {
    std::string text;
    StreamedMap map([&text](const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
        text += text.empty() ? '[' : ',';
        PutWrittenEntry(key, sets, [&text](std::string_view piece) { text += piece; });
    });
    Oxel::Notes::ReadFaceDeltaWithNotes(begin, end, map, [](const FaceDeltaNote& /*note*/) {});
    return text.empty() ? std::string(Oxel::Payload::kEmptyMapText) : text + ']';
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
    WrittenComparison comparison(bytes);
    StreamedMap map([&comparison](const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
        comparison.Entry(key, sets);
    });
    std::size_t givenAgain = 0;
    // Told as the walk makes each note certain; nothing of a text that is
    // no JSON.
    const Oxel::Notes::FaceDeltaNotedRead read =
        Oxel::Notes::ReadFaceDeltaWithNotes(begin, end, map, [&](const FaceDeltaNote& note) {
            if (note.kind == FaceDeltaFinding::kKeyGivenAgain) ++givenAgain;
            lines.Depart([&note] { return DescribeNote(note); }, note.ConsultsAssertionSwitch(),
                         [&note] { return DescribeKind(note); });
        });
    if (read.parseFailure.Failed()) {
        DepartNoJson(lines, read.parseFailure, "nothing is read");
        return Conclude(
            lines, bytes, bytes == Oxel::Payload::kEmptyMapText,
            [] { return std::string(Oxel::Payload::kEmptyMapText); }, EntriesRead(0));
    }
    // What the host map does with a key it holds already is the host's
    // to say: the lines above name each key given again.
    if (givenAgain > 0) {
        lines.Say("the host map keeps one entry per key: " + std::to_string(givenAgain) +
                  (givenAgain == 1 ? " entry given again is merged" : " entries given again are merged"));
    }
    return Conclude(
        lines, bytes, givenAgain == 0 && comparison.Same(), [begin, end] { return WrittenText(begin, end); },
        EntriesRead(read.setCalls - givenAgain));
}

CheckOutcome CheckPhantom(const std::string& bytes, const CheckLines& told, bool kinds) {
    Lines lines(told, kinds);
    const char* const begin = bytes.c_str();
    const char* const end = begin + HostTextLength(bytes, lines);
    const Oxel::Notes::PhantomNotedRead noted =
        Oxel::Notes::ReadPhantomWithNotes(begin, end, [&lines](const PhantomNote& note) {
            lines.Depart([&note] { return DescribeNote(note); }, note.ConsultsAssertionSwitch(),
                         [&note] { return DescribeKind(note); });
        });
    if (noted.parseFailure.Failed()) DepartNoJson(lines, noted.parseFailure, "the flag reads false");
    const bool flag = noted.flag.value_or(false);
    PhantomObjectExtensionData2 writer(flag);
    const std::string written = writer.AsExtensionDataContent().Data().Value();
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
