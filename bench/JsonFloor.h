// The floor: the same data texts written and read by nlohmann json alone,
// from and into plain standard containers, the way a careful programmer
// uses the library without any host types. Our writer and reader are
// measured against these.
#pragma once

#include "FaceDeltaSample.h"

#include <string>

namespace oxel_bench {

// The face delta layout ([{"<id>":[[1,2],[3]]},...], null when empty),
// built as one document and dumped compactly.
std::string WriteFaceDeltaWithJsonAlone(const Entries& entries);

// Parses the text and walks it into plain containers. Expects the layout
// that the writer makes; throws the library's exceptions otherwise.
Entries ReadFaceDeltaWithJsonAlone(const std::string& text);

// {"m_bPhantom":true} or {"m_bPhantom":false}.
std::string WritePhantomWithJsonAlone(bool bPhantom);
bool ReadPhantomWithJsonAlone(const std::string& text);

}  // namespace oxel_bench
