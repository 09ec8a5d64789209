/*
 * Defines the host string the header declares, converting the shared identifier text during static
 * initialisation.
 */
#include "phantom_tag/PhantomObjectTypeId.h"

#include <oxel/ProcessorExtensionDataTypeIdTexts.h>

namespace Oxel {
namespace PhantomTagExtensionData {

const Oxel::UTF8String kExtensionData_PhantomObject2(ProcessorExtensionDataTypeIdTexts::kExtensionData_PhantomObject2);

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
