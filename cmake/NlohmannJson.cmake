# nlohmann json, the host's own version of it. The library throws the JSON
# library's exceptions to its callers (the face delta writer's type_error
# 316), and since 3.11 the JSON library names its version in the namespace
# of every type: a caller built against the host's 3.9.1 headers catches
# only what a library built against 3.9.1 throws. So the version is matched
# exactly. scripts/install-deps.sh fetches 3.9.1 into .deps/ (this release
# of Debian has another), where this module looks first.
#
# OXEL_NLOHMANN_JSON_VERSION names the version to build against, matched
# exactly; a distributor who knowingly ships another one sets it to that
# version, or to an empty value to take whichever version is found.
set(OXEL_NLOHMANN_JSON_VERSION 3.9.1 CACHE STRING
    "nlohmann json version to build against, matched exactly (empty: any version found)")

# oxel_json_header_version(<target> <out>) reads the version that the
# headers of a JSON library target state, from their own #defines, so that
# a target of another project is judged by what it compiles with.
function(oxel_json_header_version target out)
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
        set(target ${aliased})
    endif()
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    # What the build sees: the build-tree half of each generator expression.
    string(REGEX REPLACE "\\$<INSTALL_INTERFACE:[^>]*>" "" dirs "${dirs}")
    string(REGEX REPLACE "\\$<BUILD_INTERFACE:([^>]*)>" "\\1" dirs "${dirs}")
    set(version "")
    foreach(dir IN LISTS dirs)
        foreach(header IN ITEMS nlohmann/json.hpp nlohmann/detail/abi_macros.hpp)
            if(version STREQUAL "" AND EXISTS "${dir}/${header}")
                file(STRINGS "${dir}/${header}" lines REGEX "^#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) [0-9]+")
                set(parts)
                foreach(part IN ITEMS MAJOR MINOR PATCH)
                    foreach(line IN LISTS lines)
                        if(line MATCHES "^#define NLOHMANN_JSON_VERSION_${part} ([0-9]+)")
                            list(APPEND parts ${CMAKE_MATCH_1})
                        endif()
                    endforeach()
                endforeach()
                list(LENGTH parts count)
                if(count EQUAL 3)
                    list(JOIN parts "." version)
                endif()
            endif()
        endforeach()
    endforeach()
    set(${out} "${version}" PARENT_SCOPE)
endfunction()

# An including project that has its own nlohmann_json::nlohmann_json builds
# us with it, so that one version of the headers serves the whole tree;
# another version than ours stops here rather than mixing two.
if(NOT PROJECT_IS_TOP_LEVEL AND TARGET nlohmann_json::nlohmann_json)
    oxel_json_header_version(nlohmann_json::nlohmann_json oxel_json_version)
    if(OXEL_NLOHMANN_JSON_VERSION AND NOT oxel_json_version STREQUAL OXEL_NLOHMANN_JSON_VERSION)
        if(oxel_json_version STREQUAL "")
            set(oxel_json_version "a version its headers do not state")
        endif()
        message(FATAL_ERROR
            "The including project's target nlohmann_json::nlohmann_json is nlohmann json ${oxel_json_version}, "
            "but oxel_processor_extension_data is built against ${OXEL_NLOHMANN_JSON_VERSION} exactly "
            "(OXEL_NLOHMANN_JSON_VERSION): give the target the headers of ${OXEL_NLOHMANN_JSON_VERSION}, "
            "or set OXEL_NLOHMANN_JSON_VERSION to ${oxel_json_version} knowingly.")
    endif()
    set(nlohmann_json_VERSION ${oxel_json_version})
    message(STATUS "nlohmann json ${oxel_json_version}: the including project's target nlohmann_json::nlohmann_json")
    return()
endif()

if(DEFINED ENV{OXEL_DEPS_DIR})
    set(oxel_deps_dir $ENV{OXEL_DEPS_DIR})
else()
    set(oxel_deps_dir ${PROJECT_SOURCE_DIR}/.deps)
endif()
set(oxel_json_search HINTS ${oxel_deps_dir}/nlohmann-json3-dev_3.9.1-1/usr)
if(OXEL_NLOHMANN_JSON_VERSION)
    set(oxel_json_wanted ${OXEL_NLOHMANN_JSON_VERSION} EXACT)
else()
    set(oxel_json_wanted "")
endif()
# The JSON library is header-only, so the build machine's copy serves a
# cross build as well: it is looked for outside the target's root.
if(CMAKE_CROSSCOMPILING)
    list(APPEND oxel_json_search NO_CMAKE_FIND_ROOT_PATH)
endif()

find_package(nlohmann_json ${oxel_json_wanted} CONFIG QUIET ${oxel_json_search})
if(NOT nlohmann_json_FOUND)
    message(FATAL_ERROR
        "nlohmann json ${OXEL_NLOHMANN_JSON_VERSION} was not found. Run `bash scripts/install-deps.sh core`, "
        "which fetches 3.9.1 into ${oxel_deps_dir}, or point nlohmann_json_DIR at a copy of that version "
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
