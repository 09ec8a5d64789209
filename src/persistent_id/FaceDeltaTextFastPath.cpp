#include "persistent_id/FaceDeltaTextFastPath.h"

#include "payload/CompactForm.h"
#include "persistent_id/DigitMarks.h"
#include "port/Bits.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

using Port::Word;

// Where the recogniser reads: the caller's text up to where fewer than
// kReach bytes of it are left, and from there on a copy of its last bytes
// with room after them, as parsers that pad their input read. Every load
// of the marks, of an identifier's words or of a name's reads what may be
// read, and every test below also fails on the text's terminating NUL, so
// only where marks are taken and where a name's words are read is there a
// test of how far the text goes; identifiers at the text's end are read as
// every other. The copy is made first, of a fixed size where the text is
// long enough, so that its stores are done by the time it is read.
class PaddedText {
public:
    static constexpr std::ptrdiff_t kReach = DigitMarks::kReach;

    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the copy is written in the body.
    PaddedText(const char* begin, const char* end) noexcept
        : m_base(begin), m_end(end), m_last(begin), m_lastWord(begin), m_copied(begin), m_marks(begin) {
        if (end - begin >= kReach) {
            m_last = end - kReach;
            m_lastWord = end - 8;
            m_copied = end - (kReach - 1);
            std::memcpy(m_tail, m_copied, kReach);
            std::memset(m_tail + kReach, 0, kReach);
        } else {
            std::memset(m_tail, 0, sizeof m_tail);
            std::memcpy(m_tail, begin, static_cast<std::size_t>(end - begin));
            Pad(begin);
        }
    }
    PaddedText(const PaddedText&) = delete;
    PaddedText& operator=(const PaddedText&) = delete;

    // Where reading starts, and the terminating NUL, in what is read now.
    const char* Start() const noexcept { return m_base; }
    const char* End() const noexcept { return m_end; }

    // `p` itself while kReach bytes after it may be read, else the same
    // place in the copy. Precondition: p lies in what is read now, at or
    // before End().
    const char* PlaceToRead(const char* p) noexcept { return Port::Rarely(p > m_last) ? Pad(p) : p; }
    // The same for reading a word at `p`, which the caller's text allows
    // nearer its end.
    const char* PlaceToReadWord(const char* p) noexcept { return Port::Rarely(p > m_lastWord) ? Pad(p) : p; }

    // Where `p`, in the copy, lies in the caller's text.
    const char* InText(const char* p) const noexcept { return m_copied + (p - m_tail); }

    // The marks of what is read now, made afresh when the copy takes over.
    DigitMarks& Marks() noexcept { return m_marks; }

private:
    const char* Pad(const char* p) noexcept {
        m_base = m_tail;
        m_end = m_tail + (m_end - m_copied);
        m_last = m_end;
        m_lastWord = m_end;
        m_marks = DigitMarks(m_tail);
        return m_tail + (p - m_copied);
    }

    const char* m_base;  // the caller's text, or the copy
    const char* m_end;
    const char* m_last;      // the last place with kReach bytes after it
    const char* m_lastWord;  // the last place with a word after it
    const char* m_copied;    // where the copy starts in the caller's text
    DigitMarks m_marks;
    // The text's last kReach - 1 bytes and its NUL, or the whole text where
    // it is shorter, and room for kReach bytes to be read from each.
    char m_tail[2 * kReach];
};

// Whether `token` stands at `p`, tested a byte at a time so that the
// text's NUL stops the test.
template <std::size_t kSize>
bool StartsWithToken(const char* p, const char (&token)[kSize]) noexcept {
    for (std::size_t at = 0; at + 1 < kSize; ++at) {
        if (p[at] != token[at]) return false;
    }
    return true;
}

// The end of the run of plain name characters at `p`.
const char* PlainNameEnd(const char* p, PaddedText& text) noexcept {
    for (;; p += 8) {
        p = text.PlaceToReadWord(p);
        const std::uint64_t notPlain = Payload::NotPlainNameBytes(Word(p));
        if (notPlain != 0) return p + Port::LowestSetBit(notPlain) / 8;
    }
}

// The value of the first `length` (1 to 8) digits of `word`: the run moves
// to the top bytes, zeros before it, by 64 - 8 * length bits, taken modulo
// 64 so that a run of eight moves by none; the eight digit values, the
// first the most significant, are then summed in pairs, then quadruples and
// the whole word at once.
std::uint64_t DigitsValue(std::uint64_t word, std::size_t length) noexcept {
    std::uint64_t values = DigitBytes::Values(word) << ((0 - 8 * length) & 63);
    values = values * 10 + (values >> 8);
    constexpr std::uint64_t kPairs = 0x000000FF000000FFu;
    constexpr std::uint64_t kHighScales = 100 + (std::uint64_t{1000000} << 32);
    constexpr std::uint64_t kLowScales = 1 + (std::uint64_t{10000} << 32);
    return ((values & kPairs) * kHighScales + ((values >> 16) & kPairs) * kLowScales) >> 32;
}

// An identifier that was read: its value, and the byte after it; or, with
// a null end, none.
struct IdRead {
    const char* end;
    int id;
};

// An identifier with a sign, a leading zero or nine or ten digits, or no
// identifier, at `p`: the rare cases of ReadMarkedIds. Returned by value,
// in registers, so that the caller's loop keeps its own in registers too.
IdRead ReadOtherMarkedId(const char* p, const DigitMarks& marks) noexcept {
    const bool negative = *p == '-';
    if (negative) ++p;
    const std::size_t length = Port::LowestSetBit(marks.From(p));
    if (length - 1 >= Payload::kMostIdDigits || (*p == '0' && (length > 1 || negative))) return IdRead{nullptr, 0};
    std::uint64_t value = DigitsValue(Word(p), length < 8 ? length : 8);
    if (length > 8) value = value * (length == 9 ? 10 : 100) + DigitsValue(Word(p + 8), length - 8);
    constexpr std::uint64_t kLargest = std::numeric_limits<int>::max();
    if (value > kLargest + (negative ? 1 : 0)) return IdRead{nullptr, 0};
    return IdRead{p + length, negative ? static_cast<int>(-static_cast<std::int64_t>(value)) : static_cast<int>(value)};
}

// How reading a set's identifiers stopped.
enum class IdsRead { kMore, kSetEnd, kRefused };

// The identifiers of a set from `at` on that start inside `marks`, and the
// separators after them. Their marks are kept in `rest`, shifted past each
// identifier and separator, so that nothing but the text's bytes is loaded
// per identifier. Precondition: at < marks.Limit().
IdsRead ReadMarkedIds(const char*& at, const DigitMarks& marks, FaceDeltaBuffer::IdWriter& ids) {
    const char* p = at;
    const char* const limit = marks.Limit();
    std::uint64_t rest = marks.From(p);
    do {
        const std::size_t length = Port::LowestSetBit(rest);
        const std::uint64_t word = Word(p);
        int id = 0;
        // Nearly every identifier has one to eight digits, no sign and no
        // leading zero, and so needs no test of its range; every other
        // case, "0" too, goes the long way. (A sign is no digit: its run
        // is empty.)
        if (length - 1 < 8 && !Port::Rarely((word & 0xFF) == '0')) {
            id = static_cast<int>(DigitsValue(word, length));
            p += length;
            rest >>= length;
        } else {
            const IdRead other = ReadOtherMarkedId(p, marks);
            if (other.end == nullptr) return IdsRead::kRefused;
            p = other.end;
            id = other.id;
            rest = marks.From(p);
        }
        ids.Write(id);
        // A separator, the most common, is told by one test.
        const char after = *p;
        if (after != Payload::kSeparator) {
            at = p;
            return after == Payload::kSetClose ? IdsRead::kSetEnd : IdsRead::kRefused;
        }
        ++p;
        rest >>= 1;
    } while (p < limit);
    at = p;
    return IdsRead::kMore;
}

// Each identifier's length waits for its bytes, so a long text that comes
// from farther than the nearest cache would be read at that cache's pace:
// the text this far ahead is asked for as the marks move on.
constexpr std::ptrdiff_t kFetchAhead = 512;

// [<id>,...] at `at`.
bool ReadSet(const char*& at, PaddedText& text, FaceDeltaBuffer& buffer) {
    const char* p = at;
    if (*p++ != Payload::kSetOpen) return false;
    if (*p != Payload::kSetClose) {
        // Local copies, which stay in registers.
        FaceDeltaBuffer::IdWriter ids = buffer.Ids();
        DigitMarks marks = text.Marks();
        for (;;) {
            if (p >= marks.Limit()) {
                p = text.PlaceToRead(p);
                marks.Take(p);
                if (text.End() - p > kFetchAhead) Port::FetchAhead(p + kFetchAhead);
            }
            const IdsRead read = ReadMarkedIds(p, marks, ids);
            if (read == IdsRead::kSetEnd) break;
            if (read == IdsRead::kRefused) return false;
        }
        ids.Commit();
        text.Marks() = marks;
    }
    buffer.CloseSet();
    at = p + 1;
    return true;
}

// {"<name>":[<set>,...]} at `at`.
bool ReadEntry(const char*& at, PaddedText& text, FaceDeltaBuffer& buffer) {
    const char* p = at;
    if (!StartsWithToken(p, Payload::kEntryOpen)) return false;
    p += sizeof Payload::kEntryOpen - 1;
    const char* name = p;
    const char* const start = text.Start();
    p = PlainNameEnd(p, text);
    const char* nameEnd = p;
    // A name that runs into the copy is taken from the caller's text.
    if (Port::Rarely(text.Start() != start)) nameEnd = text.InText(p);
    if (!StartsWithToken(p, Payload::kNameClose)) return false;
    p += sizeof Payload::kNameClose - 1;
    if (*p != Payload::kEntryClose[0]) {
        for (;;) {
            if (!ReadSet(p, text, buffer)) return false;
            if (*p != Payload::kSeparator) break;
            ++p;
        }
    }
    if (!StartsWithToken(p, Payload::kEntryClose)) return false;
    buffer.CloseEntry(name, static_cast<std::size_t>(nameEnd - name));
    at = p + sizeof Payload::kEntryClose - 1;
    return true;
}

}  // namespace

bool ReadFaceDeltaTextInWriterForm(const char* begin, const char* end, FaceDeltaBuffer& buffer) {
    // The length first: a text of any other length needs no comparison.
    if (static_cast<std::size_t>(end - begin) == Payload::kEmptyMapTextLength &&
        std::memcmp(begin, Payload::kEmptyMapText, Payload::kEmptyMapTextLength) == 0) {
        return true;
    }
    PaddedText text(begin, end);
    const char* p = text.Start();
    if (*p++ != Payload::kMapOpen) return false;
    for (;;) {
        if (!ReadEntry(p, text, buffer)) return false;
        if (*p != Payload::kSeparator) return *p == Payload::kMapClose && p + 1 == text.End();
        ++p;
    }
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
