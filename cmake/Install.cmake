# Install rules and the CMake package: the library and the host API library
# it is built against, their headers, the oxel-extension-data tool with its
# sample payloads, and a package configuration so that a consumer writes
#
#     find_package(oxel_processor_extension_data CONFIG REQUIRED)
#     target_link_libraries(app PRIVATE oxel::oxel_processor_extension_data)
#
# and gets oxel::oxel_api and both include directories along. nlohmann json
# is compiled into the library and named by no installed header or target.
include(CMakePackageConfigHelpers)

set(oxel_package_name oxel_processor_extension_data)
set(oxel_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${oxel_package_name})

install(TARGETS oxel_processor_extension_data oxel_api
    EXPORT ${oxel_package_name}Targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/oxel
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h"
)
install(FILES ${PROJECT_BINARY_DIR}/include/oxel/ProcessorExtensionDataExport.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/oxel
)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/include/oxel_api
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h"
)
install(FILES ${PROJECT_BINARY_DIR}/host/include/oxel_api/OxelApiExport.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/oxel_api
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
    DESTINATION ${oxel_package_dir}
)
