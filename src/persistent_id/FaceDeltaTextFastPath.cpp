#include "persistent_id/FaceDeltaTextFastPath.h"

#include "payload/CompactForm.h"
#include "persistent_id/DigitMarks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

// Every test below also fails on the text's terminating NUL, so the text
// needs no separate end check; only reading eight bytes at once looks at
// where the text ends.

// A condition that is rarely true, for the compiler to branch on it.
constexpr bool Rarely(bool condition) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_expect(condition, 0) != 0;
#else
    return condition;
#endif
}

bool IsDigit(char character) noexcept { return character >= '0' && character <= '9'; }

using DigitBytes::Word;

// The end of the run of plain name characters at `p`.
const char* PlainNameEnd(const char* p, const char* end) noexcept {
    for (; end - p >= 8; p += 8) {
        const std::uint64_t notPlain = Payload::NotPlainNameBytes(Word(p));
        if (notPlain != 0) return p + Payload::WordOfBytes::LowestNonZeroByte(notPlain);
    }
    while (Payload::IsPlainNameByte(static_cast<unsigned char>(*p))) ++p;
    return p;
}

// The scale of the digits after a first word of eight.
constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The number that eight digit values (0 to 9, the first the most
// significant) spell: pairs, then quadruples and the whole word at once.
constexpr std::uint64_t EightDigitsValue(std::uint64_t values) noexcept {
    values = values * 10 + (values >> 8);
    constexpr std::uint64_t kPairs = 0x000000FF000000FFu;
    constexpr std::uint64_t kHighScales = 100 + (std::uint64_t{1000000} << 32);
    constexpr std::uint64_t kLowScales = 1 + (std::uint64_t{10000} << 32);
    return ((values & kPairs) * kHighScales + ((values >> 16) & kPairs) * kLowScales) >> 32;
}

// The value of the first `length` (1 to 8) digits of the word at `p`: the
// run moved to the top bytes, so that zeros stand before it.
std::uint64_t LeadingDigitsValue(const char* p, std::size_t length) noexcept {
    return EightDigitsValue(DigitBytes::Values(Word(p)) << (8 * (8 - length)));
}

// The leading run of up to eight digits in the eight bytes at `p`: how many
// there are and their value.
struct DigitRun {
    std::size_t length;
    std::uint64_t value;
};

DigitRun LeadingDigits(const char* p) noexcept {
    const std::size_t length =
        Payload::WordOfBytes::LowestNonZeroByte(DigitBytes::NotDigits(DigitBytes::Values(Word(p))));
    return DigitRun{length, length == 0 ? 0 : LeadingDigitsValue(p, length)};
}

// The checks that every identifier passes: "0", or an optional minus sign
// and up to ten digits without a leading zero, within int's range. `digits`
// are the `length` digits after the sign.
bool ChecksOut(const char* digits, std::size_t length, bool negative, std::uint64_t value, int& id) noexcept {
    if (length == 0 || length > Payload::kMostIdDigits) return false;
    if (*digits == '0' && (length > 1 || negative)) return false;
    constexpr std::uint64_t kLargest = std::numeric_limits<int>::max();
    if (value > kLargest + (negative ? 1 : 0)) return false;
    id = negative ? static_cast<int>(-static_cast<std::int64_t>(value)) : static_cast<int>(value);
    return true;
}

// An identifier that was read: its value, and the byte after it; or, with
// a null end, none.
struct IdRead {
    const char* end;
    int id;
};

// An identifier with a sign or with nine or ten digits, or no identifier,
// at `p`: the rare cases of ReadMarkedIds. Returned by value, in registers,
// so that the caller's loop keeps its own in registers too.
IdRead ReadOtherMarkedId(const char* p, const DigitMarks& marks) noexcept {
    const bool negative = *p == '-';
    if (negative) ++p;
    const std::size_t length = marks.DigitsAt(p);
    // Unsigned, so that the value of a run too long wraps harmlessly
    // before the run is refused by its length.
    std::uint64_t value = 0;
    if (length >= 1 && length <= 8) {
        value = LeadingDigitsValue(p, length);
    } else if (length > 8 && length <= Payload::kMostIdDigits) {
        value = EightDigitsValue(DigitBytes::Values(Word(p))) * kPowersOfTen[length - 8] +
                LeadingDigitsValue(p + 8, length - 8);
    }
    int id = 0;
    if (!ChecksOut(p, length, negative, value, id)) return IdRead{nullptr, 0};
    return IdRead{p + length, id};
}

// The value of an identifier as the writer nearly always spells it: one
// to eight digits, no sign and no leading zero, in the word at its first
// digit. The run moves to the top bytes, zeros before it: by 64 - 8 *
// length bits, taken modulo 64 so that a run of eight moves by none.
int PlainIdValue(std::uint64_t word, std::size_t length) noexcept {
    return static_cast<int>(EightDigitsValue(DigitBytes::Values(word) << ((0 - 8 * length) & 63)));
}

// An identifier near the text's end, where the marks cannot be taken: sixteen
// bytes at once where the text has that many left, then one digit at a
// time.
bool ReadId(const char*& at, const char* end, int& id) noexcept {
    const char* p = at;
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* digits = p;
    std::uint64_t value = 0;
    if (end - p >= 16) {
        const DigitRun first = LeadingDigits(p);
        value = first.value;
        p += first.length;
        if (first.length == 8) {
            // More than two more digits are refused by the length: their
            // value may wrap.
            const DigitRun second = LeadingDigits(p);
            value = value * kPowersOfTen[second.length] + second.value;
            p += second.length;
        }
    } else {
        for (; IsDigit(*p); ++p) value = value * 10 + static_cast<unsigned>(*p - '0');
    }
    if (!ChecksOut(digits, static_cast<std::size_t>(p - digits), negative, value, id)) return false;
    at = p;
    return true;
}

// How reading a set's identifiers stopped.
enum class IdsRead { kMore, kSetEnd, kRefused };

// The identifiers of a set from `at` on that start inside `marks`, and the
// commas after them. Their marks are kept in `rest`, shifted past each
// identifier and comma, so that nothing but the text's bytes is loaded per
// identifier. Precondition: marks.Cover(at).
IdsRead ReadMarkedIds(const char*& at, const DigitMarks& marks, FaceDeltaBuffer::IdWriter& ids) {
    const char* p = at;
    const char* const limit = marks.Limit();
    std::uint64_t rest = marks.From(p);
    do {
        const std::size_t length = Payload::LowestSetBit(rest);
        const std::uint64_t word = Word(p);
        int id = 0;
        // Nearly every identifier has one to eight digits, no sign and no
        // leading zero, and so needs no test of its range; every other
        // case, "0" too, goes the long way. (A sign is no digit: its run
        // is empty.)
        if (length - 1 < 8 && !Rarely((word & 0xFF) == '0')) {
            id = PlainIdValue(word, length);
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
        // A comma, the most common, is told by one test.
        const char after = *p;
        if (after != ',') {
            at = p;
            return after == ']' ? IdsRead::kSetEnd : IdsRead::kRefused;
        }
        ++p;
        rest >>= 1;
    } while (p <= limit);
    at = p;
    return IdsRead::kMore;
}

// Asks for the text a few sets ahead to be brought near: each identifier's
// length waits for its bytes, so a long text that comes from farther than
// the nearest cache would be read at that cache's pace. A hint, which reads
// nothing, asked only inside the text.
void FetchAhead(const char* p, const char* end) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    constexpr std::ptrdiff_t kAhead = 512;
    if (end - p > kAhead) __builtin_prefetch(p + kAhead);
#else
    static_cast<void>(p);
    static_cast<void>(end);
#endif
}

// [<id>,...] at `at`.
bool ReadSet(const char*& at, const char* end, FaceDeltaBuffer& buffer, DigitMarks& marks) {
    const char* p = at;
    FetchAhead(p, end);
    if (*p++ != '[') return false;
    if (*p != ']') {
        // Local copies, which stay in registers.
        FaceDeltaBuffer::IdWriter ids = buffer.Ids();
        DigitMarks here = marks;
        for (;;) {
            if (here.Cover(p) || here.TakeFor(p)) {
                const IdsRead read = ReadMarkedIds(p, here, ids);
                if (read == IdsRead::kSetEnd) break;
                if (read == IdsRead::kRefused) return false;
                continue;
            }
            int id = 0;
            if (!ReadId(p, end, id)) return false;
            ids.Write(id);
            if (*p == ']') break;
            if (*p++ != ',') return false;
        }
        ids.Commit();
        marks = here;
    }
    buffer.CloseSet();
    at = p + 1;
    return true;
}

// {"<name>":[<set>,...]} at `at`.
bool ReadEntry(const char*& at, const char* end, FaceDeltaBuffer& buffer, DigitMarks& marks) {
    const char* p = at;
    if (p[0] != '{' || p[1] != '"') return false;
    p += 2;
    const char* name = p;
    p = PlainNameEnd(p, end);
    const char* nameEnd = p;
    if (p[0] != '"' || p[1] != ':' || p[2] != '[') return false;
    p += 3;
    if (*p != ']') {
        for (;;) {
            if (!ReadSet(p, end, buffer, marks)) return false;
            if (*p == ']') break;
            if (*p++ != ',') return false;
        }
    }
    if (p[1] != '}') return false;
    buffer.CloseEntry(name, static_cast<std::size_t>(nameEnd - name));
    at = p + 2;
    return true;
}

}  // namespace

bool ReadWritersFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer) {
    // The length first: a text of any other length needs no comparison.
    if (static_cast<std::size_t>(end - begin) == Payload::kEmptyMapTextLength &&
        std::memcmp(begin, Payload::kEmptyMapText, Payload::kEmptyMapTextLength) == 0) {
        return true;
    }
    const char* p = begin;
    if (*p++ != '[') return false;
    DigitMarks marks(begin, end);
    for (;;) {
        if (!ReadEntry(p, end, buffer, marks)) return false;
        if (*p == ']') return p + 1 == end;
        if (*p++ != ',') return false;
    }
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
