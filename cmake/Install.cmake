# Install rules and the packages: the library, its headers, the
# oxel-extension-data tool with its sample payloads, the SDK's README and
# example consumer, a pkg-config file and a CMake package configuration so
# that a consumer writes
#
#     find_package(oxel_processor_extension_data CONFIG REQUIRED)
#     target_link_libraries(app PRIVATE oxel::oxel_processor_extension_data)
#
# and gets the include directories and oxel::oxel_api along. The host API
# library is not ours to install: the package records which kind of host the
# library was built against (OXEL_HOST, see OxelHost.cmake) and its config
# finds a host on the consumer's machine. The stand-in goes into a prefix only
# when asked for, as the component oxel_api_stand_in
# (host/InstallStandIn.cmake). nlohmann json is compiled into the library;
# only oxel/ProcessorExtensionDataJsonErrors.h, for callers who catch its
# exceptions, includes it, and no installed target names it.
#
# The prefix may be moved as a whole: no installed file names a folder of
# the build machine (RPATHs are relative, the config computes its prefix,
# and debug information names sources relative to the trees, see
# ProjectSettings.cmake).
include(CMakePackageConfigHelpers)

set(oxel_package_name oxel_processor_extension_data)
set(oxel_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${oxel_package_name})

install(TARGETS oxel_processor_extension_data
    EXPORT ${oxel_package_name}Targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/oxel
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h"
)
install(FILES
    ${PROJECT_BINARY_DIR}/include/oxel/ProcessorExtensionDataExport.h
    ${PROJECT_BINARY_DIR}/include/oxel/ProcessorExtensionDataVersion.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/oxel
)

# An installed Windows program finds its DLLs beside it: the compiler's
# runtime DLLs go with ours.
if(MINGW)
    install(FILES ${OXEL_MINGW_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The license asks for its notice to go with every copy. The README is the
# SDK's own (docs/sdk/), written for those who use the install, not build
# the tree; the archives also carry it at their top (the component below,
# which a plain install into a shared prefix leaves out), beside the
# example consumer that builds as it stands against them.
install(FILES
    ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    ${PROJECT_SOURCE_DIR}/docs/sdk/README.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/sdk/example/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/example)
set(OXEL_SDK_README_COMPONENT oxel_sdk_readme)
install(FILES ${PROJECT_SOURCE_DIR}/docs/sdk/README.md DESTINATION .
    COMPONENT ${OXEL_SDK_README_COMPONENT} EXCLUDE_FROM_ALL)

# pkg-config, for a host whose build is not CMake's. The file finds the
# prefix from its own place, so the install may move. It requires the
# host's module oxel_api where the host we were built against ships one;
# otherwise its consumer adds the host's flags itself.
set(oxel_host_pc_dirs)
if(OXEL_HOST STREQUAL "root")
    list(APPEND oxel_host_pc_dirs ${OXEL_HOST_ROOT}/lib/pkgconfig ${OXEL_HOST_ROOT}/share/pkgconfig)
elseif(OXEL_HOST STREQUAL "package" AND oxel_api_DIR)
    list(APPEND oxel_host_pc_dirs ${oxel_api_DIR}/../../pkgconfig ${oxel_api_DIR}/../../../share/pkgconfig)
endif()
set(OXEL_PC_REQUIRES "")
set(OXEL_PC_HOST_NOTE "# The host's oxel_api ships no pkg-config module: add its flags yourself,\n"
    "#   -I<host>/include to the compile and -L<host>/lib -loxel_api to the link.")
foreach(dir IN LISTS oxel_host_pc_dirs)
    if(EXISTS ${dir}/oxel_api.pc)
        set(OXEL_PC_REQUIRES "Requires: oxel_api")
        set(OXEL_PC_HOST_NOTE "# The host's flags come from its own module oxel_api (PKG_CONFIG_PATH).")
        break()
    endif()
endforeach()
string(CONCAT OXEL_PC_HOST_NOTE ${OXEL_PC_HOST_NOTE})
file(RELATIVE_PATH OXEL_PC_PREFIX /oxel/${CMAKE_INSTALL_LIBDIR}/pkgconfig /oxel)
string(REGEX REPLACE "/$" "" OXEL_PC_PREFIX "${OXEL_PC_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/oxel_processor_extension_data.pc.in
    ${PROJECT_BINARY_DIR}/oxel_processor_extension_data.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/oxel_processor_extension_data.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(TARGET oxel-extension-data)
    install(TARGETS oxel-extension-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    get_target_property(oxel_tool_man_page oxel-extension-data OXEL_MAN_PAGE)
    if(oxel_tool_man_page)
        install(FILES ${oxel_tool_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/samples
    )
endif()

install(EXPORT ${oxel_package_name}Targets
    NAMESPACE oxel::
    DESTINATION ${oxel_package_dir}
)
configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/${oxel_package_name}Config.cmake.in
    ${PROJECT_BINARY_DIR}/${oxel_package_name}Config.cmake
    INSTALL_DESTINATION ${oxel_package_dir}
)
# The SONAME changes with the major version only, and so does the package.
write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/${oxel_package_name}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion
)
install(FILES
    ${PROJECT_BINARY_DIR}/${oxel_package_name}Config.cmake
    ${PROJECT_BINARY_DIR}/${oxel_package_name}ConfigVersion.cmake
    ${PROJECT_SOURCE_DIR}/cmake/OxelHostRoot.cmake
    DESTINATION ${oxel_package_dir}
)
