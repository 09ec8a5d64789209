#include "version/LibraryVersionText.h"

#include "port/Bits.h"

#include <oxel/ProcessorExtensionDataVersion.h>

namespace {

// The accessor below refers to the text, so the compiler keeps it; GCC and
// Clang are also told to keep it should the accessor ever be inlined away.
OXEL_KEEP_IN_BINARY const char kLibraryVersionText[] =
    "oxel_processor_extension_data " OXEL_PROCESSOR_EXTENSION_DATA_VERSION_STRING;

}  // namespace

namespace Oxel {
namespace Version {

const char* LibraryVersionText() noexcept { return kLibraryVersionText; }

}  // namespace Version
}  // namespace Oxel
