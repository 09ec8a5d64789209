// Plain entries to the host's map and back, for building benchmark inputs
// and for checking, outside the timed loops, that what was measured was
// also right.
#pragma once

#include "FaceDeltaSample.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

namespace oxel_bench {

Oxel::EditableDataIdToPersistentIdMap ToHostMap(const Entries& entries);
Entries FromHostMap(const Oxel::EditableDataIdToPersistentIdMap& map);

}  // namespace oxel_bench
