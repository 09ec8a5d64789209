// Fuzz target. Property: for any map, identifiers of arbitrary bytes
// included, the constructor copies it and the writer either throws type error
// 316 with the library's exact message for the first identifier that is not
// UTF-8 or writes a record that reads back as the same map and writes the same
// text again.
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return oxel_fuzz::RunFuzzCheck(oxel_fuzz::CheckFaceDeltaWriter, data, size);
}
