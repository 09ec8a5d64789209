// The fast path of the face delta reader: a recogniser of exactly the text
// that the writer makes (payload/CompactForm.h). Nearly every stored record is such a text, and for
// it no JSON value needs to be built or even tokenised: the layout is read
// byte by byte straight into the buffer.
#pragma once

#include "persistent_id/FaceDeltaBuffer.h"

namespace Oxel {
namespace PersistentIdExtensionData {

// Reads the text [begin, end) into `buffer` when it is `null` or exactly
// [{"<name>":[[<id>,...],...]},...] with no whitespace, names of plain name
// bytes, and identifiers in int's range without sign, fraction,
// exponent or leading zero but for a minus sign. Returns false at the first
// byte of any other text, with `buffer` holding a part of it (for the caller
// to clear): the general walk then decides what the text says. What this
// accepts, the general walk reads into the same buffer, without departures.
// Precondition: *end is the text's terminating NUL, its first.
// Throws std::bad_alloc.
bool ReadFaceDeltaTextInWriterForm(const char* begin, const char* end, FaceDeltaBuffer& buffer);

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
