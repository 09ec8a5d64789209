// The type identifier stamped on every phantom flag record.
#pragma once

#include <oxel_api/UTF8String.h>

namespace Oxel {
namespace PhantomTagExtensionData {

// "26C45EC8-C6DA-4836-90A9-C50421B25686", built once at load.
extern const Oxel::UTF8String kExtensionData_PhantomObject2;

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
