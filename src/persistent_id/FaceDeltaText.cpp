#include "persistent_id/FaceDeltaText.h"

#include "persistent_id/FaceDeltaWalk.h"
#include "persistent_id/WriterLayout.h"

namespace Oxel {
namespace PersistentIdExtensionData {

bool ReadFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer, FaceDeltaNotes* notes) {
    // The recogniser notes nothing, and a text in the writer's layout can
    // still give a key twice: an observer is served by the walk alone.
    if (notes == nullptr && ReadWriterLayout(begin, end, buffer)) return true;
    buffer.Clear();
    if (WalkFaceDeltaText(begin, end, buffer, notes)) return true;
    buffer.Clear();
    return false;
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
