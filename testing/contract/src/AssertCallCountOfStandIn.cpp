// Built where the host is the stand-in, which counts the switch's calls.
#include <oxel_test/AssertCallCount.h>

#include <oxel_api/StandIn.h>

namespace oxel_test {

std::optional<std::size_t> AssertCallCount() noexcept { return Oxel::StandIn::AssertCallCount(); }

}  // namespace oxel_test
