/*
 * Reads a text by the strict recogniser, then, if refused, from its start again by the general
 * walk.
 */
#include "persistent_id/FaceDeltaTextReader.h"

#include "persistent_id/FaceDeltaTextFastPath.h"
#include "persistent_id/FaceDeltaTextWalk.h"

namespace Oxel {
namespace PersistentIdExtensionData {
bool ReadFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer) {
    if (ReadWritersFaceDeltaText(begin, end, buffer)) return true;
    // In [{"a":[[1]]},5] entry a is stored before the 5 is refused; uncleared, the walk would add
    // it twice.
    buffer.Clear();
    if (WalkFaceDeltaText(begin, end, buffer)) return true;
    buffer.Clear();
    return false;
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
