// Fuzz target. Property: the phantom reader, given any data text,
// constructs normally, answers true exactly when the text's top-level object
// states m_bPhantom as the boolean true (depth permitting), consults the
// assertion switch once for a text that states no flag, and writes its flag's
// canonical record.
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return oxel_fuzz::RunFuzzCheck(oxel_fuzz::CheckPhantomReader, data, size);
}
