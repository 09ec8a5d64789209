// The host's own operations alone: what any reader or writer of these
// records must call on this host, with no JSON work at all. No reader or
// writer can be faster than these, so they are the limit our ratios are
// read against.
#pragma once

#include "FaceDeltaSample.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>

#include <cstdint>
#include <string>

namespace oxel_bench {

// A reader's host calls: the record's text taken once, then a new map
// filled from ready values (a key assigned per entry, Add per identifier,
// each set added to a set list, Set per entry); the map is destroyed on
// return. The map is on the heap, as every reader's must be: the object
// that the reader makes holds its map by pointer. Returns the map's size.
std::size_t ReadWithHostAlone(const Oxel::ExtensionDataContent& record, const Entries& entries);

// A writer's host calls: KeyAt, Get and every identifier read per entry,
// then a new record stamped with `typeId` and given `text` as its data.
// Returns a checksum of what was read, so that nothing is optimised away.
std::uint64_t WriteWithHostAlone(const Oxel::EditableDataIdToPersistentIdMap& map, const Oxel::UTF8String& typeId,
                                 const std::string& text, Oxel::ExtensionDataContent& record);

}  // namespace oxel_bench
