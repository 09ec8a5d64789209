#include "CheckReport.h"

#include "ShownText.h"
#include "StreamedMap.h"
#include "WrittenEntry.h"

#include "payload/CompactForm.h"

#include <oxel/PhantomTagExtensionData.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace oxel_tool {
namespace {

using namespace Oxel::Notes;
constexpr std::string_view kEmptyMapText = Oxel::Payload::kEmptyMapText;

// Counts the departures it passes on, worded by kind or by text.
struct Lines {
    const CheckLines& told;
    const bool kinds = false;
    std::size_t departures = 0;

    void Depart(const std::string& text, bool consultsAssertionSwitch) {
        ++departures;
        told(CheckLine{ShownText(text), consultsAssertionSwitch, true});
    }
    template <class Note>
    void Depart(const Note& note) {
        Depart(Describe(note, kinds), note.ConsultsAssertionSwitch());
    }
    void Say(const std::string& text) { told(CheckLine{ShownText(text), false, false}); }
};

// The end of the text a host string holds of `bytes`, with a line when a NUL cuts it. Byte positions count from 1, as
// the JSON library's do.
std::size_t HostTextLength(const std::string& bytes, Lines& lines) {
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string::npos) return bytes.size();
    const std::string what = "the text ends at a NUL byte: the rest is not read";
    lines.Depart(lines.kinds ? what : "byte " + std::to_string(nul + 1) + ": " + what, false);
    return nul;
}

void DepartNoJson(Lines& lines, const ParseFailure& failure, const std::string& outcome) {
    const std::string why = lines.kinds ? "" : failure.message + " (byte " + std::to_string(failure.byte) + "): ";
    lines.Depart("text is no JSON: " + why + outcome, true);
}

bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNumberByte(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Just past the string (text[at] == '"') or the number that begins at `at`.
std::size_t TokenEnd(std::string_view text, std::size_t at) {
    if (text[at] != '"') {
        while (at < text.size() && IsNumberByte(text[at])) ++at;
        return at;
    }
    for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\' ? 1 : 0;
    return at < text.size() ? at + 1 : text.size();
}

// The ways `text` (whose values the reader takes as the writer writes them) spells what `written` spells otherwise,
// joined by ", ". One pass over both texts side by side: each branch is one kind of byte where they may part, and
// splitting it would scatter the two cursors.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::string FormDepartures(std::string_view text, std::string_view written) {
    enum Cause { kByteOrderMark, kWhitespace, kEmptyArray, kEscapes, kNumbers, kOther, kCauses };
    static const char* const kCauseTexts[] = {"a UTF-8 byte order mark",
                                              "whitespace",
                                              "[] for the empty map, which the writer writes as null",
                                              "escapes in strings that the writer writes otherwise",
                                              "the spelling of numbers",
                                              "a spelling the writer does not use"};
    std::array<bool, kCauses> found{};
    std::size_t i = 0;
    std::size_t j = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        found[kByteOrderMark] = true;
        i = 3;
    }
    for (std::size_t close = 0;;) {
        for (; i < text.size() && IsWhitespace(text[i]); ++i) found[kWhitespace] = true;
        if (i == text.size() || j == written.size()) break;
        const char c = text[i];
        const char d = written[j];
        const bool string = c == '"' && d == '"';
        if (string || (IsNumberByte(c) && IsNumberByte(d))) {
            const std::size_t iEnd = TokenEnd(text, i);
            const std::size_t jEnd = TokenEnd(written, j);
            if (text.substr(i, iEnd - i) != written.substr(j, jEnd - j)) found[string ? kEscapes : kNumbers] = true;
            i = iEnd;
            j = jEnd;
        } else if (c == '[' && written.substr(j, kEmptyMapText.size()) == kEmptyMapText &&
                   (close = text.find_first_not_of(" \t\n\r", i + 1)) != std::string_view::npos && text[close] == ']') {
            found[kWhitespace] = found[kWhitespace] || close != i + 1;
            found[kEmptyArray] = true;
            i = close + 1;
            j += kEmptyMapText.size();
        } else if (c == d) {
            ++i;
            ++j;
        } else {
            break;
        }
    }
    found[kOther] = i != text.size() || j != written.size();
    std::string causes;
    for (std::size_t cause = 0; cause < kCauses; ++cause)
        if (found[cause]) causes += (causes.empty() ? "" : ", ") + std::string(kCauseTexts[cause]);
    return causes;
}

// The status, a line for a text whose form alone departs, and the summary. `same`: whether the text is the writer's own
// for what was read, which `written()` gives, asked for only when the form alone departs.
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

// The writer's text of the entries the reader stores, as they come, to `put` in pieces while `wanted()`.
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

// The map the reader makes is never held: its entries are compared with the text as the reader stores them; a key given
// again, which the notes name, tells the host map's keeping one entry per key.
CheckOutcome CheckFaceDelta(const std::string& bytes, const CheckLines& told, bool kinds) {
    Lines lines{told, kinds};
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
    // What the host map does with a key it holds already is the host's to say: the lines above name each key given
    // again.
    if (givenAgain > 0)
        lines.Say("the host map keeps one entry per key: " + std::to_string(givenAgain) +
                  (givenAgain == 1 ? " entry given again is merged" : " entries given again are merged"));
    same = same && givenAgain == 0 &&
           (at == 0 ? text == kEmptyMapText : text.substr(at) == std::string_view(&Oxel::Payload::kMapClose, 1));
    // Read again, only for a text without a key given again.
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
    Lines lines{told, kinds};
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

void CheckOutput::Line(const CheckLine& line) {
    if (m_byKind) {
        if (!line.place) return;
        const std::string kind = PrintedLine(line);
        for (auto& [counted, count] : m_kinds)
            if (counted == kind) return void(++count);
        m_kinds.emplace_back(kind, 1);
    } else if (!line.place || !m_maxPlaces || m_places++ < *m_maxPlaces) {
        m_out << PrintedLine(line) << '\n';
    }
}

void CheckOutput::End(const std::string& summary) {
    for (const auto& [kind, count] : m_kinds) m_out << count << ": " << kind << '\n';
    m_out << summary << '\n';
}

}  // namespace oxel_tool
