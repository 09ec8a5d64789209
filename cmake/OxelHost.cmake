# The host API library oxel::oxel_api, chosen when the build is configured,
# first match wins:
#
#   root      -DOXEL_HOST_ROOT=<dir>, a prebuilt host laid out as a vendor
#             ships it (see OxelHostRoot.cmake);
#   project   a target oxel::oxel_api that the project including ours
#             already has, such as a host team's own API library;
#   package   find_package(oxel_api CONFIG): a host that ships a CMake
#             package with that target, found through oxel_api_DIR or the
#             prefix path (not in the install prefix);
#   stand-in  otherwise host/, our stand-in, with the test-only controls
#             (oxel_api_stand_in_controls) that the stand-in-only tests need.
#
# OXEL_HOST holds the word; the installed package records it, so that its
# config finds the same host again in the consumer. With a real host nothing
# of the stand-in is built, and the library sees only the host's headers.
set(OXEL_HOST_ROOT "" CACHE PATH "Prebuilt host API library (include/oxel_api/, lib/, bin/) to build against")

if(OXEL_HOST_ROOT)
    include(OxelHostRoot)
    oxel_import_host_root("${OXEL_HOST_ROOT}" GLOBAL)
    set(OXEL_HOST root)
    set(oxel_host_description "the prebuilt host in ${OXEL_HOST_ROOT}")
elseif(TARGET oxel::oxel_api)
    set(OXEL_HOST project)
    set(oxel_host_description "the including project's target oxel::oxel_api")
else()
    # Not in our own install prefix, where a stand-in installed earlier
    # would stand in for the one this build makes, nor in package
    # registries, which name no folder anyone chose for this build.
    find_package(oxel_api CONFIG QUIET NO_CMAKE_INSTALL_PREFIX NO_CMAKE_PACKAGE_REGISTRY
                 NO_CMAKE_SYSTEM_PACKAGE_REGISTRY)
    if(oxel_api_FOUND)
        if(NOT TARGET oxel::oxel_api)
            message(FATAL_ERROR "The package oxel_api in ${oxel_api_DIR} has no target oxel::oxel_api")
        endif()
        set(OXEL_HOST package)
        set(oxel_host_description "the package oxel_api in ${oxel_api_DIR}")
    else()
        add_subdirectory(${PROJECT_SOURCE_DIR}/host ${PROJECT_BINARY_DIR}/host)
        set(OXEL_HOST stand-in)
        set(oxel_host_description "the stand-in in host/")
    endif()
endif()
message(STATUS "Host API library: ${oxel_host_description}")

# Installed, the library and programs find a real host where it was linked
# from: its folder joins the RPATH unless the loader searches it anyway.
# (An installed stand-in lies beside them.)
get_target_property(oxel_host_imported oxel::oxel_api IMPORTED)
if(oxel_host_imported AND CMAKE_INSTALL_RPATH)
    get_target_property(oxel_host_location oxel::oxel_api LOCATION)
    get_filename_component(oxel_host_library_dir "${oxel_host_location}" DIRECTORY)
    if(NOT oxel_host_library_dir IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
        list(APPEND CMAKE_INSTALL_RPATH "${oxel_host_library_dir}")
    endif()
endif()
