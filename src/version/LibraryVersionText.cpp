#include "version/LibraryVersionText.h"

#include <oxel/ProcessorExtensionDataVersion.h>

namespace {

// `used`: the shared library itself never reads the text, and it must stay
// in the file even where unreferenced code is dropped.
[[gnu::used]] const char kLibraryVersionText[] =
    "oxel_processor_extension_data " OXEL_PROCESSOR_EXTENSION_DATA_VERSION_STRING;

}  // namespace

namespace Oxel {
namespace Version {

const char* LibraryVersionText() noexcept { return kLibraryVersionText; }

}  // namespace Version
}  // namespace Oxel
