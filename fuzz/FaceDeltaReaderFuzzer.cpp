// Fuzz target. Property: the face delta reader, given any data text,
// constructs normally, gives an empty map for a text that cannot be read and
// the spelled map for one in the writer's form, and the writer's output for
// the map it gives is a fixed point of the reader (or type error 316 for an
// identifier that is not UTF-8).
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return oxel_fuzz::RunFuzzCheck(oxel_fuzz::CheckFaceDeltaReader, data, size);
}
