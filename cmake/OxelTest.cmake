# GoogleTest programs for the tests/ and fuzz/ folders, each of which
# includes this module itself: GoogleTest's discovery and a native build's
# imported GTest targets belong to the folder that includes them.
include_guard(DIRECTORY)
include(GoogleTest)
# A cross build's GoogleTest is built once, as targets every folder sees.
if(NOT TARGET GTest::gtest)
    include(OxelGTest)
endif()

# The tests fall in two groups. Contract tests use the host only through its
# six headers, so they run against any host. Stand-in tests (STAND_IN) also
# need oxel_api/StandIn.h, the stand-in's controls (assertion-switch counts,
# injected faults), and are built only when the host is the stand-in. Only
# STAND_IN programs see that header, so a contract test cannot come to need
# the stand-in unnoticed. The programs left out are collected in the global
# property OXEL_LEFT_OUT_TESTS for the configure summary.

# oxel_add_test(name SOURCES ... [LIBRARIES ...] [INCLUDES ...] [INTERNAL]
#               [STAND_IN] [UNDER_TEST target]): a GoogleTest program,
# linking the shared test support, LIBRARIES, and seeing INCLUDES besides.
# Public API tests link the real shared library; INTERNAL ones link the
# library's objects so that they can reach hidden code; UNDER_TEST names
# another target that holds the code under test (and the library's with
# it). STAND_IN programs link the stand-in's part of the test support and
# its controls; without the stand-in they are left out.
function(oxel_add_test name)
    cmake_parse_arguments(arg "INTERNAL;STAND_IN" "UNDER_TEST" "SOURCES;LIBRARIES;INCLUDES" ${ARGN})
    # One pattern for every program, <folder>_test or <folder>_<concern>_test,
    # so that a program's name says where its sources are and a list of
    # programs can be told from the other binaries by its names alone.
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    if(NOT name MATCHES "^${folder}(_[a-z0-9]+)*_test$")
        message(FATAL_ERROR "The test program ${name} in ${folder}/ is named ${folder}_test or ${folder}_<concern>_test")
    endif()
    if(arg_STAND_IN AND NOT TARGET oxel_api_stand_in_controls)
        set_property(GLOBAL APPEND PROPERTY OXEL_LEFT_OUT_TESTS ${name})
        return()
    endif()
    add_executable(${name} ${arg_SOURCES})
    if(arg_UNDER_TEST)
        target_link_libraries(${name} PRIVATE ${arg_UNDER_TEST})
    elseif(arg_INTERNAL)
        target_link_libraries(${name} PRIVATE oxel_processor_extension_data_objects nlohmann_json::nlohmann_json)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
        # The program holds the library's code itself, so it must see the
        # exported declarations as the library does: on Windows, imported
        # ones would look for a DLL that is not there.
        target_compile_definitions(${name} PRIVATE oxel_processor_extension_data_EXPORTS)
    else()
        target_link_libraries(${name} PRIVATE oxel::oxel_processor_extension_data)
    endif()
    if(arg_STAND_IN)
        target_link_libraries(${name} PRIVATE oxel_test_support_stand_in)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} oxel_test_support GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${arg_INCLUDES})
    oxel_apply_project_settings(${name})
    # Listing the cases of a cross-built program starts it under its
    # emulator, which can take longer than the default five seconds.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
