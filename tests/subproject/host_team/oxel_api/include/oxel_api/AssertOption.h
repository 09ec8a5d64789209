// Oxel::AssertOption: the host team's assertion switch.
#pragma once

#include <oxel_api/TeamOxelApiExport.h>

namespace Oxel {

class TEAM_OXEL_API_EXPORT AssertOption {
public:
    // Always true here, where the stand-in says false: what the answer is
    // must change nothing for a caller that only reports to it.
    static bool IsAssertEnabled();
};

}  // namespace Oxel
