/*
 * Defines the shared type identifier once, from oxel's own text constant.
 */
#include "persistent_id/FaceDeltaTypeId.h"

#include <oxel/ProcessorExtensionDataTypeIdTexts.h>

namespace Oxel {
namespace PersistentIdExtensionData {

// Static initializers in other source files may run before this one.
const Oxel::UTF8String kExtensionData_FaceDeltaDataIdToPersistentIdMap(
    ProcessorExtensionDataTypeIdTexts::kExtensionData_FaceDeltaDataIdToPersistentIdMap);

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
