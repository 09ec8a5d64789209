#include "persistent_id/FaceDeltaTextFastPath.h"

#include "payload/CompactForm.h"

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

bool IsDigit(char character) noexcept { return character >= '0' && character <= '9'; }

constexpr std::uint64_t kOnes = Payload::WordOfBytes::kOnes;
constexpr std::uint64_t kHighBits = Payload::WordOfBytes::kHighBits;

std::uint64_t Word(const char* p) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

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

// The leading run of up to eight digits in the eight bytes at `p`, read as
// one little-endian word: how many there are and their value. Bytes that are
// digits become 0 to 9 when XORed with '0'; every other byte becomes 10 or
// more, which adding 0x76 to its low seven bits (no carry can cross a byte)
// or its own high bit shows. The run's length is the place of the lowest
// such byte, which is all the next identifier's start waits for; its value
// is made beside.
struct DigitRun {
    std::size_t length;
    std::uint64_t value;
};

DigitRun LeadingDigits(const char* p) noexcept {
    const std::uint64_t values = Word(p) ^ (kOnes * '0');
    const std::uint64_t notDigit = (((values & (kOnes * 0x7F)) + kOnes * 0x76) | values) & kHighBits;
    const std::size_t length = Payload::WordOfBytes::LowestNonZeroByte(notDigit);
    // The run moved to the top bytes, leading zeros below it; then pairs,
    // quadruples and the whole word are combined, the first digit being
    // the most significant. (An empty run is no shift by 64 bits.)
    std::uint64_t digits = length == 0 ? 0 : values << (8 * (8 - length));
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFu;
    digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFu;
    digits = (digits * 10000 + (digits >> 32)) & 0x00000000FFFFFFFFu;
    return DigitRun{length, digits};
}

// An identifier as the writer spells it: "0", or an optional minus sign and
// up to ten digits without a leading zero, within int's range.
bool ReadId(const char*& at, const char* end, int& id) noexcept {
    const char* p = at;
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* digits = p;
    // Sixteen bytes at once where the text has that many left, enough for
    // the longest identifier and the byte after it, so that its length
    // waits for no loop; near the text's end, one digit at a time.
    // Unsigned, so that a long run of digits wraps harmlessly before it is
    // refused by its length.
    std::uint64_t value = 0;
    if (end - p >= 16) {
        const DigitRun first = LeadingDigits(p);
        value = first.value;
        p += first.length;
        if (first.length == 8) {
            const DigitRun second = LeadingDigits(p);
            // More than two more digits are refused by the length: their
            // value may wrap.
            value = value * kPowersOfTen[second.length] + second.value;
            p += second.length;
        }
    } else {
        for (; IsDigit(*p); ++p) value = value * 10 + static_cast<unsigned>(*p - '0');
    }
    const auto length = static_cast<std::size_t>(p - digits);
    if (length == 0 || length > Payload::kMostIdDigits) return false;
    if (*digits == '0' && (length > 1 || negative)) return false;
    constexpr std::uint64_t kLargest = std::numeric_limits<int>::max();
    if (value > kLargest + (negative ? 1 : 0)) return false;
    id = negative ? static_cast<int>(-static_cast<std::int64_t>(value)) : static_cast<int>(value);
    at = p;
    return true;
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
bool ReadSet(const char*& at, const char* end, FaceDeltaBuffer& buffer) {
    const char* p = at;
    FetchAhead(p, end);
    if (*p++ != '[') return false;
    if (*p != ']') {
        for (;;) {
            int id = 0;
            if (!ReadId(p, end, id)) return false;
            buffer.AddId(id);
            if (*p == ']') break;
            if (*p++ != ',') return false;
        }
    }
    buffer.CloseSet();
    at = p + 1;
    return true;
}

// {"<name>":[<set>,...]} at `at`.
bool ReadEntry(const char*& at, const char* end, FaceDeltaBuffer& buffer) {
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
            if (!ReadSet(p, end, buffer)) return false;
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
    if (std::strcmp(begin, Payload::kEmptyMapText) == 0) return true;
    const char* p = begin;
    if (*p++ != '[') return false;
    for (;;) {
        if (!ReadEntry(p, end, buffer)) return false;
        if (*p == ']') return p + 1 == end;
        if (*p++ != ',') return false;
    }
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
