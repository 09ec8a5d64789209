# Configures, builds and runs the host team's project SOURCE in a fresh
# BUILD, with our tree OXEL_SOURCE_DIR as its subproject, and checks the
# program's output and that installing the project installs nothing of
# ours. With -DWINDOWS=ON the program is a Windows program (named with
# EXE_SUFFIX), run by EMULATOR (its words separated by |), with the
# compiler's RUNTIME_DLLS (separated by |) put beside it as a Windows
# team's installer would. With -DBUILD_ONLY=ON it only configures and
# builds SOURCE. EXTRA_ARGS (separated by |) go to the configure step;
# -DNO_JSON_DIR=ON names no nlohmann json package to it, and DEPS_DIR
# stands in for our tree's .deps/ (OXEL_DEPS_DIR), so that an empty folder
# shows a build without it. With -DEXPECT_CONFIGURE_ERROR=<text> the
# configure step must fail saying that text, and nothing is built; with
# -DEXPECT_BUILD_ERROR=<text> building our library must fail saying it.
cmake_minimum_required(VERSION 3.25)
# Each step names its host itself. An OXEL_HOST_ROOT in the environment,
# which our configure and the installed package's config both read, would
# give the builds below another host than the one asked for.
unset(ENV{OXEL_HOST_ROOT})

foreach(variable IN ITEMS SOURCE BUILD OXEL_SOURCE_DIR GENERATOR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "RunSubproject.cmake needs -D${variable}=...")
    endif()
endforeach()
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" runtime_dlls "${RUNTIME_DLLS}")
string(REPLACE "|" ";" extra_args "${EXTRA_ARGS}")

file(REMOVE_RECURSE ${BUILD})
set(toolchain)
if(TOOLCHAIN_FILE)
    set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
set(json)
if(NOT NO_JSON_DIR)
    set(json -Dnlohmann_json_DIR=${JSON_DIR})
endif()
set(environment)
if(DEFINED DEPS_DIR)
    file(REMOVE_RECURSE ${DEPS_DIR})
    file(MAKE_DIRECTORY ${DEPS_DIR})
    set(environment OXEL_DEPS_DIR=${DEPS_DIR})
endif()
set(fatal COMMAND_ERROR_IS_FATAL ANY)
if(DEFINED EXPECT_CONFIGURE_ERROR)
    set(fatal OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
            -DCMAKE_BUILD_TYPE=${CONFIG}
            -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
            ${toolchain}
            "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
            "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
            "-DCMAKE_SHARED_LINKER_FLAGS=${SHARED_LINKER_FLAGS}"
            -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
            -DOXEL_SOURCE_DIR=${OXEL_SOURCE_DIR}
            ${json}
            ${extra_args}
    ${fatal}
)
# expect_failure(<step> <expected> <result> <output>): the step must have
# failed, saying `expected` (the output's white space counts as one space).
function(expect_failure step expected result output)
    message(STATUS "The ${step} exited ${result} and said:\n${output}")
    string(REGEX REPLACE "[ \n]+" " " said "${output}")
    string(FIND "${said}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "The ${step} exited ${result} without saying\n${expected}")
    endif()
endfunction()
if(DEFINED EXPECT_CONFIGURE_ERROR)
    expect_failure("configure step" "${EXPECT_CONFIGURE_ERROR}" "${result}" "${errors}")
    return()
endif()
if(DEFINED EXPECT_BUILD_ERROR)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --config ${CONFIG} --target oxel_processor_extension_data
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    expect_failure("library's build" "${EXPECT_BUILD_ERROR}" "${result}" "${output}${errors}")
    return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --config ${CONFIG} COMMAND_ERROR_IS_FATAL ANY)
if(BUILD_ONLY)
    return()
endif()

if(WINDOWS AND runtime_dlls)
    file(COPY ${runtime_dlls} DESTINATION ${BUILD}/bin)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${emulator} ${BUILD}/bin/host_team_app${EXE_SUFFIX}
    OUTPUT_VARIABLE output
    RESULT_VARIABLE result
)
if(WINDOWS)
    string(REPLACE "\r\n" "\n" output "${output}")
endif()
set(expected [=[
phantom {"m_bPhantom":true} read true
phantom {"m_bPhantom":false} read false
face-delta [{"f1":[[5,-7],[]]},{"f2":[]},{"top \"lid\"":[[3]]}] read f1 [5 -7] [], f2, top "lid" [3]
malformed phantom read false, malformed face-delta kept a [1]
published 1B6368C8-95C0-488F-B2B9-F43D1AB212C2 C5CF904D-D9EE-4B17-9FFD-189E196C0945
]=])
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "The host team's program printed\n${output}\ninstead of\n${expected}")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The host team's program exited with ${result}")
endif()

# The writer's error, caught by type through the JSON library's headers of
# the version the included tree states.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${emulator} ${BUILD}/bin/host_team_json_error${EXE_SUFFIX}
    OUTPUT_VARIABLE output
    RESULT_VARIABLE result
)
if(WINDOWS)
    string(REPLACE "\r\n" "\n" output "${output}")
endif()
message(STATUS "The host team's catching program printed: ${output}")
if(NOT output STREQUAL "type_error 316 caught with nlohmann json 3.9.1\n" OR NOT result EQUAL 0)
    message(FATAL_ERROR "The host team's catching program exited with ${result} and printed\n${output}")
endif()

# The project has no install rules of its own, and the included tree must
# have added none.
set(prefix ${BUILD}/prefix)
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --config ${CONFIG}
    COMMAND_ERROR_IS_FATAL ANY
)
file(GLOB_RECURSE installed ${prefix}/*)
if(installed)
    list(JOIN installed "\n  " installed)
    message(FATAL_ERROR "Installing the host team's project installed\n  ${installed}")
endif()
