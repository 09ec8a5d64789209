#include "version/LibraryVersionText.h"

#include "port/Bits.h"

#include <oxel/ProcessorExtensionDataVersion.h>

namespace {

// The accessor below refers to the text, so the compiler keeps it; GCC and
// Clang are also told to keep it should the accessor ever be inlined away.
// The build's version text, given by the build (cmake/BuildVersion.cmake):
// the release, and the commit it was made from when that is a later one.
OXEL_KEEP_IN_BINARY const char kLibraryVersionText[] =
    "oxel_processor_extension_data " OXEL_PROCESSOR_EXTENSION_DATA_BUILD_VERSION;

}  // namespace

namespace Oxel {
namespace Version {

const char* LibraryVersionText() noexcept { return kLibraryVersionText; }

}  // namespace Version
}  // namespace Oxel
