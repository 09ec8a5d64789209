# Install rules and the CMake package: the library, its headers, the
# oxel-extension-data tool with its sample payloads, and a package
# configuration so that a consumer writes
#
#     find_package(oxel_processor_extension_data CONFIG REQUIRED)
#     target_link_libraries(app PRIVATE oxel::oxel_processor_extension_data)
#
# and gets the include directories and oxel::oxel_api along. The host API
# library is not ours to install: the package records which host the library
# was built against (OXEL_HOST, see OxelHost.cmake) and its config finds that
# host again. The stand-in goes into a prefix only when asked for, as the
# component oxel_api_stand_in (host/InstallStandIn.cmake). nlohmann json is
# compiled into the library and named by no installed header or target.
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

if(TARGET oxel-extension-data)
    install(TARGETS oxel-extension-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/samples
    )
endif()

install(EXPORT ${oxel_package_name}Targets
    NAMESPACE oxel::
    DESTINATION ${oxel_package_dir}
)
# What the config needs to find the host again: a prebuilt root by its
# folder, a host's package by the folder it was found in (a hint only: the
# consumer's own oxel_api_DIR or prefix path comes first).
set(oxel_package_host_root "")
set(oxel_package_host_hint "")
if(OXEL_HOST STREQUAL "root")
    get_filename_component(oxel_package_host_root "${OXEL_HOST_ROOT}" ABSOLUTE)
elseif(OXEL_HOST STREQUAL "package")
    set(oxel_package_host_hint "\"${oxel_api_DIR}\"")
endif()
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
