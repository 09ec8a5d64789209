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

// The same entries in a form the writer never makes: pretty-printed, and
// each set list an object whose members, named after the sets' indexes,
// come in reverse order. A reader must take this text the general way and
// put the members into name order; it reads as the same map.
std::string ForeignFaceDeltaText(const Entries& entries);

// Parses a foreign text and walks it into plain containers, each set
// list's member values in name order, as a careful programmer would read
// that layout with the library alone.
Entries ReadForeignFaceDeltaWithJsonAlone(const std::string& text);

// The JSON library alone at its cheapest: the text parsed into a document
// that is then destroyed. Returns the root's size.
std::size_t ParseWithJsonAlone(const std::string& text);

// The JSON library's SAX parser over the text with a handler that does
// nothing: the cost of tokenising alone. Returns whether the text parsed.
bool SaxParseWithEmptyHandler(const std::string& text);

// {"m_bPhantom":true} or {"m_bPhantom":false}.
std::string WritePhantomWithJsonAlone(bool bPhantom);
bool ReadPhantomWithJsonAlone(const std::string& text);

}  // namespace oxel_bench
