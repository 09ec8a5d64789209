// Oxel::AssertOption: the host's assertion switch.
#pragma once

#include <oxel_api/OxelApiExport.h>

namespace Oxel {

class OXEL_API_EXPORT AssertOption {
public:
    // Whether host assertions are on. The stand-in answers false and counts
    // the call (see oxel_api/StandIn.h).
    static bool IsAssertEnabled();
};

}  // namespace Oxel
