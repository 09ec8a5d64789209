#include "persistent_id/FaceDeltaText.h"

#include "persistent_id/FaceDeltaWalk.h"
#include "persistent_id/WriterLayout.h"

namespace Oxel {
namespace PersistentIdExtensionData {

bool ReadFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer, FaceDeltaNotes* notes) {
    if (ReadWriterLayout(begin, end, buffer)) return true;
    buffer.Clear();
    if (WalkFaceDeltaText(begin, end, buffer, notes)) return true;
    buffer.Clear();
    return false;
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
