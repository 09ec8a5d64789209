# nlohmann json, the host's own version of it. The library throws the JSON
# library's exceptions to its callers (the face delta writer's type_error
# 316), and since 3.11 the JSON library names its version in the namespace
# of every type: a caller built against the host's 3.9.1 headers catches
# only what a library built against 3.9.1 throws. So the version is matched
# exactly: this module states it (nlohmann_json_VERSION, for the version
# header and the package), and src/version/JsonLibraryVersion.cpp stops the
# compile when the headers are another version's. scripts/install-deps.sh
# fetches 3.9.1 into .deps/ (this release of Debian has another), where
# this module looks first.
#
# OXEL_NLOHMANN_JSON_VERSION names the version to build against, matched
# exactly; a distributor who knowingly ships another one sets it to that
# version, or to an empty value to take whichever version is found.
set(OXEL_NLOHMANN_JSON_VERSION 3.9.1 CACHE STRING
    "nlohmann json version to build against, matched exactly (empty: any version found)")

# An including project that has its own nlohmann_json::nlohmann_json builds
# us with it, so that one version of the headers serves the whole tree.
if(NOT PROJECT_IS_TOP_LEVEL AND TARGET nlohmann_json::nlohmann_json)
    if(OXEL_NLOHMANN_JSON_VERSION)
        set(nlohmann_json_VERSION ${OXEL_NLOHMANN_JSON_VERSION})
    elseif(NOT nlohmann_json_VERSION)
        message(FATAL_ERROR
            "OXEL_NLOHMANN_JSON_VERSION is empty, and the version of the including project's target "
            "nlohmann_json::nlohmann_json is not known here (no nlohmann_json_VERSION): set "
            "OXEL_NLOHMANN_JSON_VERSION to the version of its headers.")
    endif()
    message(STATUS "nlohmann json ${nlohmann_json_VERSION}: the including project's target nlohmann_json::nlohmann_json")
    return()
endif()

if(DEFINED ENV{OXEL_DEPS_DIR})
    set(oxel_deps_dir $ENV{OXEL_DEPS_DIR})
else()
    set(oxel_deps_dir ${PROJECT_SOURCE_DIR}/.deps)
endif()
set(oxel_json_search HINTS ${oxel_deps_dir}/nlohmann-json3-dev_3.9.1-1/usr)
# The JSON library is header-only, so the build machine's copy serves a
# cross build as well: it is looked for outside the target's root.
if(CMAKE_CROSSCOMPILING)
    list(APPEND oxel_json_search NO_CMAKE_FIND_ROOT_PATH)
endif()
if(OXEL_NLOHMANN_JSON_VERSION)
    list(PREPEND oxel_json_search ${OXEL_NLOHMANN_JSON_VERSION} EXACT)
endif()

find_package(nlohmann_json ${oxel_json_search} CONFIG QUIET)
if(NOT nlohmann_json_FOUND)
    message(FATAL_ERROR
        "nlohmann json ${OXEL_NLOHMANN_JSON_VERSION} was not found. Run "
        "`bash ${PROJECT_SOURCE_DIR}/scripts/fetch-nlohmann-json.sh`, which fetches 3.9.1 into ${oxel_deps_dir} "
        "in seconds, or point nlohmann_json_DIR at a copy of that version "
        "(another version only with -DOXEL_NLOHMANN_JSON_VERSION=<version>, or empty for any); "
        "a project that includes ours may instead have its own target nlohmann_json::nlohmann_json of that version.")
endif()
message(STATUS "nlohmann json ${nlohmann_json_VERSION} from ${nlohmann_json_DIR}")
# Included by another project, the target we found is that project's to
# link too: its callers who catch our JSON errors need these same headers.
if(NOT PROJECT_IS_TOP_LEVEL)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES IMPORTED_GLOBAL TRUE)
endif()

if(CMAKE_CROSSCOMPILING)
    # The target is pointed at a folder that holds the library's headers
    # alone, keeping the build machine's other headers off the target's
    # include path.
    get_target_property(oxel_json_dirs nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
    find_path(oxel_json_root nlohmann/json.hpp PATHS ${oxel_json_dirs} NO_DEFAULT_PATH NO_CACHE NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(oxel_json_include_dir ${PROJECT_BINARY_DIR}/nlohmann_json/include)
    file(MAKE_DIRECTORY ${oxel_json_include_dir})
    file(CREATE_LINK ${oxel_json_root}/nlohmann ${oxel_json_include_dir}/nlohmann SYMBOLIC)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${oxel_json_include_dir})
endif()
