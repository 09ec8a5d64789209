# What an installed package answers to the version a consumer asks for, by
# find_package itself in a project of its own, and by pkg-config: the
# release's numbers, VERSION, and any 1.x taken by a request for 1.0 but
# never by one for another major version or a later release. The step
# version-requests of InstalledPackage.cmake, whose variables it takes:
# PREFIX, LIBDIR, the host as a consumer names it, VERSION, WORK and
# PKG_CONFIG (none: pkg-config is not asked).
#
# The consumer's project enables no language: a version is told by the
# package's version file alone, which find_package reads before anything
# else of the package.
string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
math(EXPR next_major "${major} + 1")
math(EXPR next_minor "${minor} + 1")
math(EXPR next_patch "${patch} + 1")
math(EXPR previous_major "${major} - 1")

# Each request, and whether the package must take it.
set(requests
    "${major}.0|taken"
    "${major}.${minor}|taken"
    "${VERSION}|taken"
    "${VERSION} EXACT|taken"
    "${major}.0.0|taken"
    "${major}.${minor}.${next_patch}|refused"
    "${major}.${next_minor}|refused"
    "${next_major}.0|refused"
    "${previous_major}.9|refused"
)
list(REMOVE_DUPLICATES requests)

set(project_text "cmake_minimum_required(VERSION 3.25)\nproject(version_requests LANGUAGES NONE)\n")
foreach(entry IN LISTS requests)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 request)
    string(APPEND project_text
        "find_package(oxel_processor_extension_data ${request} CONFIG QUIET)\n"
        "message(STATUS \"asked ${request}: found '\${oxel_processor_extension_data_FOUND}' version '\${oxel_processor_extension_data_VERSION}'\")\n")
endforeach()
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/source/CMakeLists.txt "${project_text}")

oxel_named_host(host)
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build ${host}
            -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    OUTPUT_VARIABLE configured ERROR_VARIABLE errors RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The requests' configure failed (${result}):\n${configured}${errors}")
endif()

set(wrong)
foreach(entry IN LISTS requests)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 request)
    list(GET entry 1 expected)
    string(REGEX REPLACE "([.])" "[.]" pattern "${request}")
    if(NOT configured MATCHES "asked ${pattern}: found '([^']*)' version '([^']*)'")
        message(FATAL_ERROR "No answer to the request ${request}:\n${configured}")
    endif()
    set(found "${CMAKE_MATCH_1}")
    set(version "${CMAKE_MATCH_2}")
    message(STATUS "find_package(oxel_processor_extension_data ${request}): found '${found}', version '${version}'")
    if(expected STREQUAL "taken" AND NOT (found AND version STREQUAL VERSION))
        list(APPEND wrong "${request} must take ${VERSION}, found '${found}' version '${version}'")
    elseif(expected STREQUAL "refused" AND found)
        list(APPEND wrong "${request} must not take ${VERSION}, found version '${version}'")
    endif()
endforeach()

if(PKG_CONFIG)
    set(ENV{PKG_CONFIG_PATH} ${PREFIX}/${LIBDIR}/pkgconfig)
    execute_process(COMMAND ${PKG_CONFIG} --modversion oxel_processor_extension_data
        OUTPUT_VARIABLE modversion OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
    message(STATUS "pkg-config --modversion oxel_processor_extension_data: ${modversion}")
    if(NOT result EQUAL 0 OR NOT modversion STREQUAL VERSION)
        list(APPEND wrong "pkg-config --modversion gave '${modversion}' (status ${result}), not ${VERSION}")
    endif()
endif()

if(wrong)
    list(JOIN wrong "\n  " wrong)
    message(FATAL_ERROR "The installed package answers versions wrongly:\n  ${wrong}")
endif()
