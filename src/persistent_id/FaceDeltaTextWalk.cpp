#include "persistent_id/FaceDeltaTextWalk.h"

namespace Oxel {
namespace PersistentIdExtensionData {

template bool WalkFaceDeltaText<QuietFaceDeltaObserver>(const char*, const char*, FaceDeltaBuffer&,
                                                        QuietFaceDeltaObserver&);

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
