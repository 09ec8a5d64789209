// The library is compiled with the nlohmann json headers of exactly the
// version that its version header states: the writer's exceptions are that
// version's types, and callers catch them by type only with the same
// headers (oxel/ProcessorExtensionDataJsonErrors.h holds them to it). The
// build states the version it was asked for (OXEL_NLOHMANN_JSON_VERSION,
// or the one found), and this is where headers of another one stop it.
#include <oxel/ProcessorExtensionDataVersion.h>

#include <nlohmann/json.hpp>

// The assertion's message is a literal, which only the preprocessor can
// spell the version into.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define OXEL_JSON_LIBRARY_TEXT(x) #x
#define OXEL_JSON_LIBRARY_NUMBER(x) OXEL_JSON_LIBRARY_TEXT(x)
// "MAJOR.MINOR.PATCH" of the headers compiled here.
#define OXEL_JSON_LIBRARY_COMPILED_VERSION                \
    OXEL_JSON_LIBRARY_NUMBER(NLOHMANN_JSON_VERSION_MAJOR) \
    "." OXEL_JSON_LIBRARY_NUMBER(NLOHMANN_JSON_VERSION_MINOR) "." OXEL_JSON_LIBRARY_NUMBER(NLOHMANN_JSON_VERSION_PATCH)
// NOLINTEND(cppcoreguidelines-macro-usage)

static_assert(NLOHMANN_JSON_VERSION_MAJOR == OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_MAJOR &&
                  NLOHMANN_JSON_VERSION_MINOR == OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_MINOR &&
                  NLOHMANN_JSON_VERSION_PATCH == OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_PATCH,
              "the library is compiled with nlohmann json " OXEL_JSON_LIBRARY_COMPILED_VERSION
              "'s headers, but is built against " OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_STRING
              " exactly (OXEL_NLOHMANN_JSON_VERSION): give the build that version's headers, or set "
              "OXEL_NLOHMANN_JSON_VERSION to the version of these knowingly");
