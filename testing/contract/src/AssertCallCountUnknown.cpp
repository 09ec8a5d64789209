// Built where the host is not the stand-in: no host operation tells how
// often the switch was consulted.
#include <oxel_test/AssertCallCount.h>

namespace oxel_test {

std::optional<std::size_t> AssertCallCount() noexcept { return std::nullopt; }

}  // namespace oxel_test
