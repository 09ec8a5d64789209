// One entry of a face delta map as the library's writer writes it, so that
// the tool can write or compare a map entry by entry instead of holding it.
#pragma once

#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <string>

namespace oxel_tool {

// The writer's data text of a map that holds this one entry, without the
// root array's brackets: `{"<key>":[[...],...]}`. A map's data text is its
// entries' joined by commas in the root array, or null for none. Throws
// what the writer throws (a key that is not valid UTF-8).
std::string WrittenEntry(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets);

}  // namespace oxel_tool
