/*
 * Turns a face-delta map into its printed form, one line per entry: FormatFaceDelta walks the map
 * by index, and PrintEntry writes the quoted identifier and then each set in brackets, as in "id"
 * [1 2] [].
 */
#include "IdentifierEscaping.h"
#include "PrintedForm.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <charconv>
#include <sstream>

namespace oxel_tool {

PrintedFormError::PrintedFormError(std::size_t line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem), m_line(line) {}

void PrintEntry(std::ostream& out, const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
    out << QuoteIdentifier(key.Value());
    char digits[16];
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        const Oxel::PersistentIdSet& set = sets.At(j);
        out << " [";
        for (std::size_t k = 0; k < set.Size(); ++k) {
            if (k > 0) out << ' ';
            // A 32-bit int takes at most 11 characters (-2147483648), so the buffer suffices;
            // to_chars writes no NUL, so the length comes from the returned pointer.
            const auto written = std::to_chars(digits, digits + sizeof digits, set.At(k));
            out.write(digits, written.ptr - digits);
        }
        out << ']';
    }
    out << '\n';
}

std::string FormatFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map) {
    std::ostringstream text;
    for (std::size_t i = 0; i < map.Size(); ++i) {
        const Oxel::UTF8String key = map.KeyAt(i);
        PrintEntry(text, key, map.Get(key));
    }
    return text.str();
}

}  // namespace oxel_tool
