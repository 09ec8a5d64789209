// The type identifier stamped on every face delta record.
#pragma once

#include <oxel_api/UTF8String.h>

namespace Oxel {
namespace PersistentIdExtensionData {

// "DF592103-ECD0-4312-A2CC-2E527358641E", built once at load.
extern const Oxel::UTF8String kExtensionData_FaceDeltaDataIdToPersistentIdMap;

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
