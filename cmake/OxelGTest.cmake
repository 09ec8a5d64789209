# GoogleTest for the tests. A native build uses Debian's installed package; a
# cross build compiles the same version for the target from the sources
# Debian ships, since no prebuilt GoogleTest exists for it. Either way the
# tests link GTest::gtest and GTest::gtest_main (and GTest::gmock).
if(NOT CMAKE_CROSSCOMPILING)
    find_package(GTest REQUIRED)
    return()
endif()

set(OXEL_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
if(NOT EXISTS ${OXEL_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${OXEL_GOOGLETEST_SOURCE_DIR}: install Debian's googletest package")
endif()

# A static GoogleTest that is neither installed nor exported with our
# package, and whose headers are system headers to our warning flags, as the
# installed package's are. The function keeps these settings from leaking
# into the tests' own scope; GoogleTest's options honour them only under
# the newer option() policy.
function(oxel_add_googletest_for_target)
    set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
    set(BUILD_SHARED_LIBS OFF)
    set(INSTALL_GTEST OFF)
    set(gtest_force_shared_crt ON)
    add_subdirectory(${OXEL_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endfunction()
oxel_add_googletest_for_target()
