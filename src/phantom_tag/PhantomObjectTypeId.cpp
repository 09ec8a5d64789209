#include "phantom_tag/PhantomObjectTypeId.h"

namespace Oxel {
namespace PhantomTagExtensionData {

const Oxel::UTF8String kExtensionData_PhantomObject2("26C45EC8-C6DA-4836-90A9-C50421B25686");

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
