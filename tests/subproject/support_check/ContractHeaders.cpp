// Every header of the test support's contract part, and its templates
// used once, so that the compiler checks all of it against this host.
// HostTextBytes.h is left out: it says itself that it needs
// UTF8String::Length(), which the library never calls, and
// AssertCallExpectation.h is GoogleTest's side.
#include <oxel_test/AssertCallCount.h>
#include <oxel_test/DocumentOracle.h>
#include <oxel_test/HostValues.h>
#include <oxel_test/RandomJsonText.h>
#include <oxel_test/RepeatedText.h>

#include <cstddef>
#include <optional>

namespace {

[[maybe_unused]] std::optional<std::size_t> OracleReadCalls(const char* text) {
    Oxel::EditableDataIdToPersistentIdMap map;
    return oxel_test::AssertCallsDuring([&] { oxel_test::OracleReadFaceDelta(text, map); });
}

}  // namespace
