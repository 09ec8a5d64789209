# The stand-in as a vendor ships a host, for those who want it installed:
# the optional component oxel_api_stand_in, which a plain install leaves
# out, so that it never shadows a real host in a prefix by accident.
#
#     cmake --install <build> --component oxel_api_stand_in --prefix <dir>
#
# lays out <dir>/include/oxel_api/*.h, <dir>/lib/liboxel_api.so (Windows:
# <dir>/bin/oxel_api.dll and <dir>/lib/liboxel_api.dll.a) and a CMake
# package oxel_api with the target oxel::oxel_api, so that <dir> serves as
# -DOXEL_HOST_ROOT=<dir> or as oxel_api_DIR=<dir>/lib/cmake/oxel_api.
# oxel_api/StandIn.h is not installed: the controls are for our tests.
include(CMakePackageConfigHelpers)

set(oxel_stand_in_component oxel_api_stand_in)
set(oxel_stand_in_package_dir lib/cmake/oxel_api)

install(TARGETS oxel_api
    EXPORT oxel_apiTargets
    RUNTIME DESTINATION bin COMPONENT ${oxel_stand_in_component} EXCLUDE_FROM_ALL
    LIBRARY DESTINATION lib COMPONENT ${oxel_stand_in_component} EXCLUDE_FROM_ALL
    ARCHIVE DESTINATION lib COMPONENT ${oxel_stand_in_component} EXCLUDE_FROM_ALL
)
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/oxel_api
    DESTINATION include
    COMPONENT ${oxel_stand_in_component} EXCLUDE_FROM_ALL
    FILES_MATCHING PATTERN "*.h"
)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/include/oxel_api/OxelApiExport.h
    DESTINATION include/oxel_api
    COMPONENT ${oxel_stand_in_component} EXCLUDE_FROM_ALL
)
# The package is its targets file alone: the stand-in depends on nothing.
install(EXPORT oxel_apiTargets
    NAMESPACE oxel::
    FILE oxel_apiConfig.cmake
    DESTINATION ${oxel_stand_in_package_dir}
    COMPONENT ${oxel_stand_in_component} EXCLUDE_FROM_ALL
)
write_basic_package_version_file(
    ${CMAKE_CURRENT_BINARY_DIR}/oxel_apiConfigVersion.cmake
    VERSION ${OXEL_STAND_IN_VERSION}
    COMPATIBILITY SameMajorVersion
)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/oxel_apiConfigVersion.cmake
    DESTINATION ${oxel_stand_in_package_dir}
    COMPONENT ${oxel_stand_in_component} EXCLUDE_FROM_ALL
)
