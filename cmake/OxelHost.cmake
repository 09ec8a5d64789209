# The host API library oxel::oxel_api, chosen when the build is configured
# by the cache option OXEL_HOST:
#
#   root      -DOXEL_HOST_ROOT=<dir>, a prebuilt host laid out as a vendor
#             ships it (see OxelHostRoot.cmake);
#   project   a target oxel::oxel_api that the project including ours
#             already has, such as a host team's own API library;
#   package   find_package(oxel_api CONFIG): a host that ships a CMake
#             package with that target, found through oxel_api_DIR or the
#             prefix path (not in the install prefix);
#   stand-in  host/, our stand-in, with the test-only controls
#             (oxel_api_stand_in_controls) that the stand-in-only tests need;
#   auto      the first of root (when OXEL_HOST_ROOT is set), project and
#             package that is there; then the stand-in, but only when we
#             are the top-level project. Included by another project, a
#             build never takes the stand-in, which carries the real host's
#             name, unless asked to.
#
# Afterwards the variable OXEL_HOST holds the word of the host taken (never
# "auto"); the installed package records it, so that its config looks for
# the same kind of host in the consumer. With a real host nothing of the
# stand-in is built, and the library sees only the host's headers.
set(OXEL_HOST_ROOT "" CACHE PATH
    "Prebuilt host API library (include/oxel_api/, lib/, bin/) to build against; empty: the environment's OXEL_HOST_ROOT")
# The environment names the host as the installed package's config takes
# it, for a build that cannot pass -D (a workflow preset). Kept in the cache,
# so that a later run of CMake by the build tool, in another environment,
# builds against the same host.
if(NOT OXEL_HOST_ROOT AND NOT "$ENV{OXEL_HOST_ROOT}" STREQUAL "")
    set_property(CACHE OXEL_HOST_ROOT PROPERTY VALUE "$ENV{OXEL_HOST_ROOT}")
    message(STATUS "OXEL_HOST_ROOT from the environment: ${OXEL_HOST_ROOT}")
endif()
set(OXEL_HOST auto CACHE STRING "The host API library to build against: auto, root, project, package or stand-in")
set_property(CACHE OXEL_HOST PROPERTY STRINGS auto root project package stand-in)

set(oxel_host_ways
    "  -DOXEL_HOST_ROOT=<dir>     a prebuilt host (<dir>/include/oxel_api/, <dir>/lib/)\n"
    "  a target oxel::oxel_api    defined before add_subdirectory() of this tree\n"
    "  -Doxel_api_DIR=<dir>       a host's CMake package oxel_api (or its prefix in CMAKE_PREFIX_PATH)\n"
    "  -DOXEL_HOST=stand-in       the stand-in in host/, for trying the library out, never a real host")
string(CONCAT oxel_host_ways ${oxel_host_ways})

set(oxel_host_choice ${OXEL_HOST})
if(NOT oxel_host_choice MATCHES "^(auto|root|project|package|stand-in)$")
    message(FATAL_ERROR "OXEL_HOST is '${OXEL_HOST}'; it is one of auto, root, project, package or stand-in.")
endif()

# Not in our own install prefix, where a stand-in installed earlier would
# stand in for the one this build makes, nor in package registries, which
# name no folder anyone chose for this build.
macro(oxel_find_host_package)
    find_package(oxel_api CONFIG QUIET NO_CMAKE_INSTALL_PREFIX NO_CMAKE_PACKAGE_REGISTRY
                 NO_CMAKE_SYSTEM_PACKAGE_REGISTRY)
    if(oxel_api_FOUND AND NOT TARGET oxel::oxel_api)
        message(FATAL_ERROR "The package oxel_api in ${oxel_api_DIR} has no target oxel::oxel_api")
    endif()
endmacro()

if(oxel_host_choice STREQUAL "auto")
    if(OXEL_HOST_ROOT)
        set(oxel_host_choice root)
    elseif(TARGET oxel::oxel_api)
        set(oxel_host_choice project)
    else()
        oxel_find_host_package()
        if(oxel_api_FOUND)
            set(oxel_host_choice package)
        elseif(PROJECT_IS_TOP_LEVEL)
            set(oxel_host_choice stand-in)
        else()
            message(FATAL_ERROR
                "oxel_processor_extension_data needs the host API library oxel_api, and none was given. "
                "Give it one of these ways:\n${oxel_host_ways}")
        endif()
    endif()
endif()

if(oxel_host_choice STREQUAL "root")
    if(NOT OXEL_HOST_ROOT)
        message(FATAL_ERROR "OXEL_HOST is root, but OXEL_HOST_ROOT names no folder: -DOXEL_HOST_ROOT=<dir>.")
    endif()
    # The scripts that take the stand-in as a prebuilt host (package.sh,
    # prebuilt-host.sh) name its drop in build/<stand-in build>/drop, which
    # they make first.
    string(FIND "${OXEL_HOST_ROOT}" "${PROJECT_SOURCE_DIR}/build/" at)
    if(at EQUAL 0 AND NOT EXISTS "${OXEL_HOST_ROOT}/include/oxel_api")
        message(FATAL_ERROR
            "${OXEL_HOST_ROOT} (OXEL_HOST_ROOT) is not made yet: it is the stand-in installed as a host drop, "
            "which `bash scripts/package.sh` makes before the SDK archives and `bash scripts/prebuilt-host.sh` "
            "before its builds (scripts/host-drop.sh).")
    endif()
    include(OxelHostRoot)
    oxel_import_host_root("${OXEL_HOST_ROOT}" GLOBAL)
    set(oxel_host_description "the prebuilt host in ${OXEL_HOST_ROOT}")
elseif(oxel_host_choice STREQUAL "project")
    if(NOT TARGET oxel::oxel_api)
        message(FATAL_ERROR "OXEL_HOST is project, but the including project has no target oxel::oxel_api.")
    endif()
    set(oxel_host_description "the including project's target oxel::oxel_api")
elseif(oxel_host_choice STREQUAL "package")
    if(NOT TARGET oxel::oxel_api)
        oxel_find_host_package()
    endif()
    if(NOT oxel_api_FOUND)
        message(FATAL_ERROR
            "OXEL_HOST is package, but no CMake package oxel_api was found: -Doxel_api_DIR=<dir>/lib/cmake/oxel_api, "
            "or the host's prefix in CMAKE_PREFIX_PATH.")
    endif()
    set(oxel_host_description "the package oxel_api in ${oxel_api_DIR}")
else()
    add_subdirectory(${PROJECT_SOURCE_DIR}/host ${PROJECT_BINARY_DIR}/host)
    set(oxel_host_description "the stand-in in host/")
endif()
set(OXEL_HOST ${oxel_host_choice})
message(STATUS "Host API library: ${oxel_host_description}")

# Installed files name no folder of this machine: the library and programs
# find a real host as a host process has it, by its SONAME through the
# loader's own search, and an installed stand-in beside them
# ($ORIGIN/../lib). The build tree keeps CMake's own RPATH to the host.
