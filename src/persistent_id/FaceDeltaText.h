// A face delta data text read into the buffer: the writer's own layout by
// its recogniser, any other text by the general walk, with one result.
#pragma once

#include "persistent_id/FaceDeltaBuffer.h"
#include "persistent_id/FaceDeltaNotes.h"

namespace Oxel {
namespace PersistentIdExtensionData {

// Reads the text [begin, end) into `buffer`, which must be empty; returns
// false, with `buffer` empty, when the text is no JSON. `notes`, when given,
// receives the general walk's notes (FaceDeltaWalk.h), and the walk reads
// every text then. Precondition: *end is the text's terminating NUL.
// Throws std::bad_alloc.
bool ReadFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer, FaceDeltaNotes* notes = nullptr);

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
