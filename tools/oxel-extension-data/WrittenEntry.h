// One entry of a face delta map as the library's writer writes it, handed
// on in pieces, so that the tool can write or compare a map of any size
// entry by entry, and an entry of any size without a copy of it.
#pragma once

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace oxel_tool {

// The writer's text of the entry's name and what follows it, `{"<key>":`,
// with the key escaped as the writer escapes it; made by the writer itself.
// Throws what the writer throws (a key that is not valid UTF-8).
std::string WrittenEntryName(const Oxel::UTF8String& key);

// Tells `put` the writer's text of a map holding this one entry, without
// the root array's brackets, `{"<key>":[[<id>,...],...]}`, piece by piece
// (std::string_view). A map's data text is its entries' joined by commas in
// the root array, or null for none.
template <class Put>
void PutWrittenEntry(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets, Put&& put) {
    put(std::string_view(WrittenEntryName(key)));
    put(std::string_view("["));
    char digits[16];
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        const Oxel::PersistentIdSet& set = sets.At(j);
        put(std::string_view(j == 0 ? "[" : ",["));
        for (std::size_t k = 0; k < set.Size(); ++k) {
            if (k > 0) put(std::string_view(","));
            // Decimal, a minus sign when negative: as the writer writes an int.
            const auto written = std::to_chars(digits, digits + sizeof digits, set.At(k));
            put(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
        }
        put(std::string_view("]"));
    }
    put(std::string_view("]}"));
}

}  // namespace oxel_tool
