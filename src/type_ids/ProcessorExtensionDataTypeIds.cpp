/*
 * Defines one type identifier as a host string, constructed during static initialisation.
 */
#include <oxel/ProcessorExtensionDataTypeIds.h>

namespace Oxel {
namespace ProcessorExtensionDataTypeIds {

const Oxel::UTF8String kExtensionData_EnableZentDeepCopy("1B6368C8-95C0-488F-B2B9-F43D1AB212C2");

}  // namespace ProcessorExtensionDataTypeIds
}  // namespace Oxel
