# The SDK archive a host team unpacks where its build finds it, made by
# CPack from the install rules (Install.cmake) and nothing else:
#
#     oxel_processor_extension_data-<version>-Linux-x86_64.tar.gz
#     oxel_processor_extension_data-<version>-win64.zip
#
# each with one top folder of the same name holding include/oxel/, lib/
# (and bin/ for the DLL and the compiler's runtime DLLs), the tool, the
# CMake package and share/doc/. The host is not ours to ship: the stand-in's
# install component is left out of every archive. An archive is made
# against a prebuilt host, as a host team builds the library, and its
# package finds the host when the consumer is configured (the presets
# package and windows-package, scripts/package.sh).

# A project that includes ours makes its own packages.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")

if(WIN32)
    # CPack names a 64-bit Windows build win64 by itself.
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ)
    set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# One archive of what a plain install installs: the stand-in's component
# is EXCLUDE_FROM_ALL, so it stays out of both.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

# Checksums are made for both archives at once, into one SHA256SUMS beside
# them (scripts/package.sh).
include(CPack)
