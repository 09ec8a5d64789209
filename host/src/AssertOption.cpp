/*
 * Records and counts the call on this thread, then answers false.
 */
#include <oxel_api/AssertOption.h>

#include "CallHook.h"

namespace Oxel {

bool AssertOption::IsAssertEnabled() {
    StandIn::detail::OnCall(StandIn::Call::kAssert);
    StandIn::detail::CountAssertCall();
    return false;
}

}  // namespace Oxel
