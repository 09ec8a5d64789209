// The nlohmann json exceptions that this library's writers throw, for
// callers who catch them by type: the face delta writer's
// nlohmann::json::type_error 316 for a face data identifier that is not
// valid UTF-8.
//
// Those exceptions are nlohmann json's own types, and since its 3.11 the
// version is part of every type's name: a handler compiled with headers of
// another version than the library's is a handler for another type, which
// never matches, and the error reaches only a handler of std::exception.
// So this header includes nlohmann json and stops the compile, naming both
// versions, unless the headers found are those of the version the library
// was built with (OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_STRING,
// also in the installed package's
// oxel_processor_extension_data_NLOHMANN_JSON_VERSION). Catching
// std::exception needs no such care and always works.
//
// Nothing here is exported; the aliases are the JSON library's types.
#pragma once

#include <oxel/ProcessorExtensionDataVersion.h>

#include <nlohmann/json.hpp>

#define OXEL_PROCESSOR_EXTENSION_DATA_JSON_ERRORS_TEXT(x) #x
#define OXEL_PROCESSOR_EXTENSION_DATA_JSON_ERRORS_NUMBER(x) OXEL_PROCESSOR_EXTENSION_DATA_JSON_ERRORS_TEXT(x)
// "MAJOR.MINOR.PATCH" of the nlohmann json headers included here.
#define OXEL_PROCESSOR_EXTENSION_DATA_INCLUDED_NLOHMANN_JSON_VERSION_STRING       \
    OXEL_PROCESSOR_EXTENSION_DATA_JSON_ERRORS_NUMBER(NLOHMANN_JSON_VERSION_MAJOR) \
    "." OXEL_PROCESSOR_EXTENSION_DATA_JSON_ERRORS_NUMBER(                         \
        NLOHMANN_JSON_VERSION_MINOR) "." OXEL_PROCESSOR_EXTENSION_DATA_JSON_ERRORS_NUMBER(NLOHMANN_JSON_VERSION_PATCH)

static_assert(NLOHMANN_JSON_VERSION_MAJOR == OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_MAJOR &&
                  NLOHMANN_JSON_VERSION_MINOR == OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_MINOR &&
                  NLOHMANN_JSON_VERSION_PATCH == OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_PATCH,
              "nlohmann json headers of version " OXEL_PROCESSOR_EXTENSION_DATA_INCLUDED_NLOHMANN_JSON_VERSION_STRING
              " are included, but oxel_processor_extension_data was built with nlohmann "
              "json " OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_STRING
              ": its exceptions are caught by type only with the headers of that version");

namespace Oxel {
namespace ProcessorExtensionDataJsonErrors {

// The base of every nlohmann json exception; id() tells them apart.
using Exception = nlohmann::json::exception;

// What the face delta writer throws for a face data identifier that is
// not valid UTF-8, with the id kInvalidUtf8TypeErrorId.
using TypeError = nlohmann::json::type_error;

// The id of that TypeError; its what() names the offending byte and index.
inline constexpr int kInvalidUtf8TypeErrorId = 316;

}  // namespace ProcessorExtensionDataJsonErrors
}  // namespace Oxel
