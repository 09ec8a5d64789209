// One entry of a face delta map as the library's writer writes it, in
// pieces, so that a map of any size is written or compared entry by entry,
// and an entry of any size without a copy of it.
#pragma once

#include "payload/CompactForm.h"
#include "payload/CompactText.h"
#include "payload/DecimalText.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <string_view>

namespace oxel_tool {

// Tells `put` (std::string_view pieces) `{"<key>":[[<id>,...],...]}` with the
// writer's escaping of the key, which throws for a key that is not UTF-8.
// A map's data text is its entries joined by Payload::kSeparator in the root
// array, or Payload::kEmptyMapText for none.
template <class Put>
void PutWrittenEntry(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets, Put&& put) {
    namespace Payload = Oxel::Payload;
    Payload::CompactText name;
    name.AppendName(key.Value());
    Oxel::UTF8String escaped;
    name.Take(escaped);
    put(std::string_view(Payload::kEntryOpen));
    put(std::string_view(escaped.Value()));
    put(std::string_view(Payload::kNameClose));
    // Each identifier after its separator, written as the writer writes it.
    char id[Payload::kMostIdCharacters + 1] = {Payload::kSeparator};
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        const Oxel::PersistentIdSet& set = sets.At(j);
        const char opening[] = {Payload::kSeparator, Payload::kSetOpen};
        put(j == 0 ? std::string_view(opening + 1, 1) : std::string_view(opening, 2));
        for (std::size_t k = 0; k < set.Size(); ++k) {
            const char* const first = k == 0 ? id + 1 : id;
            put(std::string_view(first, static_cast<std::size_t>(Payload::WriteDecimal(id + 1, set.At(k)) - first)));
        }
        put(std::string_view(&Payload::kSetClose, 1));
    }
    put(std::string_view(Payload::kEntryClose));
}

}  // namespace oxel_tool
