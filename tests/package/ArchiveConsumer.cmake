# A host team's project built against an unpacked SDK archive: the
# consumer in tests/consumer/project finds the package in SDK and the host
# in HOST_ROOT, both in folders the archive and the host were never built
# in, builds, and its programs and the SDK's tool run. A Windows SDK
# (WINDOWS=ON) is built with TOOLCHAIN_FILE and run by EMULATOR (its words
# separated by |), with the SDK's and the host's DLLs beside the programs,
# as a Windows user lays them out.
#
#   cmake -DSDK=<unpacked top folder> -DHOST_ROOT=<host drop> -DSOURCE_DIR=<tree>
#         -DBUILD=<consumer build folder> -DJSON_DIR=<nlohmann json 3.9.1 package>
#         [-DWINDOWS=ON -DTOOLCHAIN_FILE=<file> -DEMULATOR=<words>] -P ArchiveConsumer.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS SDK HOST_ROOT SOURCE_DIR BUILD JSON_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ArchiveConsumer.cmake needs -D${variable}=...")
    endif()
endforeach()
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(exe_suffix)
set(cross)
if(WINDOWS)
    set(exe_suffix .exe)
    # A cross build searches the target's root only: the package is named
    # by its folder.
    set(cross -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}
        -Doxel_processor_extension_data_DIR=${SDK}/lib/cmake/oxel_processor_extension_data)
endif()

file(REMOVE_RECURSE "${BUILD}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer/project -B ${BUILD} -G Ninja
            -DCMAKE_BUILD_TYPE=Release
            ${cross}
            -DCMAKE_PREFIX_PATH=${SDK}
            -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
            -DOXEL_HOST_ROOT=${HOST_ROOT}
            -Dnlohmann_json_DIR=${JSON_DIR}
            -DEXPECTED_HOST=root
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY
)
# The package must be the unpacked one, not one found elsewhere.
file(STRINGS ${BUILD}/CMakeCache.txt package_dir REGEX "^oxel_processor_extension_data_DIR:")
string(FIND "${package_dir}" "${SDK}/" at)
if(at EQUAL -1)
    message(FATAL_ERROR "The consumer found the package outside ${SDK}: ${package_dir}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(sdk_bin ${SDK}/bin)
if(WINDOWS)
    file(GLOB dlls ${SDK}/bin/*.dll ${HOST_ROOT}/bin/*.dll)
    file(COPY ${dlls} DESTINATION ${BUILD}/bin)
    # The SDK's tool finds the host's DLL beside it, where a user puts it.
    file(GLOB host_dlls ${HOST_ROOT}/bin/*.dll)
    set(sdk_bin ${BUILD}/sdk-bin)
    file(REMOVE_RECURSE ${sdk_bin})
    file(COPY ${SDK}/bin/ DESTINATION ${sdk_bin})
    file(COPY ${host_dlls} DESTINATION ${sdk_bin})
    set(loader_path)
else()
    # An installed Linux program finds a real host through the loader's
    # own search, as a host process has it loaded.
    set(loader_path LD_LIBRARY_PATH=${HOST_ROOT}/lib)
endif()

# run(<what> <program> [arguments...]): runs it, prints its output, and
# fails unless it exits with 0. Its output is left in run_output.
function(run what)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${ARGN}
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result
    )
    string(REPLACE "\r\n" "\n" output "${output}")
    message(STATUS "${what} printed:\n${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} exited with ${result}")
    endif()
    set(run_output "${output}" PARENT_SCOPE)
endfunction()

run("The consumer" ${emulator} ${BUILD}/bin/oxel_consumer${exe_suffix})
file(STRINGS ${SDK}/lib/cmake/oxel_processor_extension_data/oxel_processor_extension_dataConfigVersion.cmake
     version_line REGEX "^set\\(PACKAGE_VERSION ")
string(REGEX MATCH "\"([0-9.]+)\"" version_match "${version_line}")
if(NOT run_output MATCHES "read true\n" OR NOT run_output MATCHES "headers ${CMAKE_MATCH_1} .* package ${CMAKE_MATCH_1}\n")
    message(FATAL_ERROR "The consumer did not read its records back or named another version than ${CMAKE_MATCH_1}")
endif()
run("The catching consumer" ${emulator} ${BUILD}/bin/oxel_consumer_json_error${exe_suffix})

run("The SDK's tool" ${CMAKE_COMMAND} -E env ${loader_path} ${emulator} ${sdk_bin}/oxel-extension-data${exe_suffix}
    read face-delta ${SDK}/share/doc/oxel_processor_extension_data/samples/face-delta.json)
if(NOT run_output MATCHES "^\"f1\" \\[5 -7\\] \\[\\]\n")
    message(FATAL_ERROR "The SDK's tool did not read its sample")
endif()
