/*
 * Answers that host assertions are off and tallies each query per thread.
 */
#include <oxel_api/AssertOption.h>

#include "FaultInjection.h"

namespace Oxel {

bool AssertOption::IsAssertEnabled() {
    StandIn::detail::CountAssertCall();
    return false;
}

}  // namespace Oxel
