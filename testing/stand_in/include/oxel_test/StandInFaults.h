// What the stand-in's injected faults say, for the tests that check a
// fault reaches them unchanged. Written down here, apart from the stand-in,
// so that a changed message shows in every test that expects the old one.
#pragma once

#include <oxel_api/StandIn.h>

#include <string>

namespace oxel_test {

// HostFault::what() for a fault in `operation`.
std::string StandInFaultText(Oxel::StandIn::Operation operation);

}  // namespace oxel_test
