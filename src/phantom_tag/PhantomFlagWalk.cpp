#include "phantom_tag/PhantomFlagWalk.h"

#include <cstring>

namespace Oxel {
namespace PhantomTagExtensionData {
namespace {

bool Is(const char* begin, const char* end, const char* text, std::size_t length) {
    return static_cast<std::size_t>(end - begin) == length && std::memcmp(begin, text, length) == 0;
}

}  // namespace

std::optional<bool> ReadPhantomFlagText(const char* begin, const char* end) {
    // The writer's own texts, which nearly every record holds, need no parse.
    if (Is(begin, end, kPhantomTrueText, sizeof kPhantomTrueText - 1)) return true;
    if (Is(begin, end, kPhantomFalseText, sizeof kPhantomFalseText - 1)) return false;
    QuietPhantomObserver quiet;
    return WalkPhantomFlagText(begin, end, quiet);
}

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
