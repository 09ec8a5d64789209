# The SDK archive a host team unpacks where its build finds it, made by
# CPack from the install rules (Install.cmake) and nothing else:
#
#     oxel_processor_extension_data-<build version>-Linux-x86_64.tar.gz
#     oxel_processor_extension_data-<build version>-win64.zip
#
# named by the build's version text (1.0.0, or 1.0.0+12.g20db1de for a
# later commit: BuildVersion.cmake), each with one top folder of the same
# name holding the SDK's README.md, include/oxel/, lib/ (and bin/ for the
# DLL and the compiler's runtime DLLs), the tool, the CMake and pkg-config
# packages and share/doc/. The host is not ours to ship: the stand-in's
# install component is left out of every archive. An archive is made
# against a prebuilt host, as a host team builds the library, and its
# package finds the host when the consumer is configured
# (scripts/package.sh builds them in build/package, build/windows-package).

# A project that includes ours makes its own packages.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${OXEL_BUILD_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME win64)
else()
    set(CPACK_GENERATOR TGZ)
    set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${OXEL_BUILD_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# One archive of what a plain install installs (the stand-in's component
# is EXCLUDE_FROM_ALL, so it stays out of both), and the SDK's README at
# its top, which an install into a shared prefix leaves out.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INSTALL_CMAKE_PROJECTS
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ALL /
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ${OXEL_SDK_README_COMPONENT} /
)

# The same commit makes the same archive wherever and whenever it is built:
# CPack's tar carries the staging files' owners and times, so it is made
# again with the commit's time (ReproducibleArchive.cmake).
set(CPACK_OXEL_SOURCE_DATE_EPOCH ${OXEL_SOURCE_DATE_EPOCH})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ReproducibleArchive.cmake)

# Each archive's checksum goes beside it, and both into SHA256SUMS
# (scripts/package.sh).
include(CPack)
