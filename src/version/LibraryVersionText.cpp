// The library's name and version as plain text in the binary, so that
// `strings` on a .so or DLL found in the field tells which release it is.
// It has internal linkage and is no export; `used` keeps the compiler from
// dropping an object that no code reads.
#include <oxel/ProcessorExtensionDataVersion.h>

namespace {

[[gnu::used]] const char kLibraryVersionText[] =
    "oxel_processor_extension_data " OXEL_PROCESSOR_EXTENSION_DATA_VERSION_STRING;

}  // namespace
