#include "persistent_id/WriterLayout.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

// Every test below also fails on the text's terminating NUL, so the text
// needs no separate end check.

bool IsDigit(char character) noexcept { return character >= '0' && character <= '9'; }

// The characters the writer copies into a name as they are.
bool IsPlainNameCharacter(char character) noexcept {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
}

// An identifier as the writer spells it: "0", or an optional minus sign and
// up to ten digits without a leading zero, within int's range.
bool ReadId(const char*& at, int& id) noexcept {
    const char* p = at;
    const bool negative = *p == '-';
    if (negative) ++p;
    if (*p == '0') {
        if (negative || IsDigit(p[1])) return false;
        id = 0;
        at = p + 1;
        return true;
    }
    constexpr int kMostDigits = 10;
    std::int64_t value = 0;
    int digits = 0;
    for (; IsDigit(*p); ++p) {
        if (++digits > kMostDigits) return false;
        value = value * 10 + (*p - '0');
    }
    if (digits == 0) return false;
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    id = static_cast<int>(value);
    at = p;
    return true;
}

// [<id>,...] at `at`.
bool ReadSet(const char*& at, FaceDeltaBuffer& buffer) {
    const char* p = at;
    if (*p++ != '[') return false;
    if (*p != ']') {
        for (;;) {
            int id = 0;
            if (!ReadId(p, id)) return false;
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
bool ReadEntry(const char*& at, FaceDeltaBuffer& buffer) {
    const char* p = at;
    if (p[0] != '{' || p[1] != '"') return false;
    p += 2;
    const char* name = p;
    while (IsPlainNameCharacter(*p)) ++p;
    const char* nameEnd = p;
    if (p[0] != '"' || p[1] != ':' || p[2] != '[') return false;
    p += 3;
    if (*p != ']') {
        for (;;) {
            if (!ReadSet(p, buffer)) return false;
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

bool ReadWriterLayout(const char* text, FaceDeltaBuffer& buffer) {
    if (std::strcmp(text, "null") == 0) return true;
    // An empty map is written null, never [].
    const char* p = text;
    if (*p++ != '[') return false;
    for (;;) {
        if (!ReadEntry(p, buffer)) return false;
        if (*p == ']') return p[1] == '\0';
        if (*p++ != ',') return false;
    }
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
