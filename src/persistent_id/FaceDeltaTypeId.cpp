#include "persistent_id/FaceDeltaTypeId.h"

namespace Oxel {
namespace PersistentIdExtensionData {

const Oxel::UTF8String kExtensionData_FaceDeltaDataIdToPersistentIdMap("DF592103-ECD0-4312-A2CC-2E527358641E");

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
