// Internal to the stand-in: the hook each failable operation calls first.
#pragma once

#include <oxel_api/StandIn.h>

namespace Oxel {
namespace StandIn {
namespace detail {

// Throws HostFault when `operation` is armed and this is its chosen call.
void MaybeFail(Operation operation);
// Counts one call of the assertion switch on this thread.
void CountAssertCall() noexcept;

}  // namespace detail
}  // namespace StandIn
}  // namespace Oxel
