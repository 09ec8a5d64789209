// The face delta reader's second stage: a data text read into the buffer,
// the writer's own form by the fast path (FaceDeltaTextFastPath.h), any
// other text by the walk (FaceDeltaTextWalk.h), with one result.
#pragma once

#include "persistent_id/FaceDeltaBuffer.h"

namespace Oxel {
namespace PersistentIdExtensionData {

// Reads the text [begin, end) into `buffer`, which must be empty; returns
// false, with `buffer` empty, when the text is no JSON. Precondition: *end
// is the text's terminating NUL. Throws std::bad_alloc.
bool ReadFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer);

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
