// The round trip that both face delta fuzz checks end with.
#pragma once

#include <oxel_test/HostValues.h>

#include <oxel/PersistentIdExtensionData.h>

#include <string>

namespace oxel_fuzz {

// Checks that `delta`, which holds `entries`, writes a record that reads back
// as the same entries and writes the same text again, and that writing left
// `delta` unchanged; or, when an identifier is not valid UTF-8, that the
// writer throws type error 316 with the library's exact message. Returns what
// went wrong, or the empty text.
std::string CheckWriteReadFixedPoint(
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData& delta,
    const oxel_test::Entries& entries);

}  // namespace oxel_fuzz
