// The library's own walk.
#include "persistent_id/FaceDeltaTextWalk.h"

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

// The library's observer, of this file alone: the walk and the parser made
// for it are then this file's own, which GCC inlines the JSON library's
// lexer into where it would not for a parser other files may share.
struct LibraryReaderObserver : QuietFaceDeltaObserver {};

}  // namespace

bool WalkFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer) {
    LibraryReaderObserver quiet;
    return WalkFaceDeltaText(begin, end, buffer, quiet);
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
