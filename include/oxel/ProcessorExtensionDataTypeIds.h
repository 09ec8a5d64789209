// Type identifiers that this library publishes for kinds of extension data
// whose contents other modules define.
//
// Each constant is built when the library is loaded and destroyed when it is
// unloaded; in between it never changes, and any number of threads may read
// it at once. Do not use a constant after the library has been unloaded.
#pragma once

#include <oxel/ProcessorExtensionDataExport.h>

#include <oxel_api/UTF8String.h>

namespace Oxel {
namespace ProcessorExtensionDataTypeIds {

// "1B6368C8-95C0-488F-B2B9-F43D1AB212C2". Read it in place: it is one object
// of the library, at one address for as long as the library is loaded.
OXEL_PROCESSOR_EXTENSION_DATA_EXPORT extern const Oxel::UTF8String kExtensionData_EnableZentDeepCopy;

}  // namespace ProcessorExtensionDataTypeIds
}  // namespace Oxel
