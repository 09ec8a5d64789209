# The installed package, used as its users use it. One step per run:
#
#   -DSTEP=install    installs the build tree into a fresh PREFIX, checks
#                     that the package's targets need no nlohmann json and
#                     that nothing of a host is in PREFIX; with the
#                     stand-in host (HOST=stand-in), then installs its
#                     optional component there, as a user who wants it does,
#                     and checks that its test controls stay out;
#   -DSTEP=host-link  checks with LDD that the installed library LIBRARY_FILE
#                     loads the host from HOST_LIBRARY_DIR, by its RUNPATH;
#   -DSTEP=consumer   configures, builds and runs project/ against PREFIX and
#                     the JSON library's package in JSON_DIR, and checks the
#                     programs' output;
#   -DSTEP=tool       runs the installed tool on its installed sample.
#
# Installed programs must find the libraries by their own RPATH, so nothing
# runs with LD_LIBRARY_PATH. With -DWINDOWS=ON the programs are Windows
# programs (named with EXE_SUFFIX), run by EMULATOR (its words separated by
# |): they find the DLLs beside them, ours from PREFIX and the host's from
# HOST_LIBRARY_DIR, and their standard output has CR LF line ends.
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS STEP PREFIX)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "InstalledPackage.cmake needs -D${variable}=...")
    endif()
endforeach()

string(REPLACE "|" ";" emulator "${EMULATOR}")

# Fails naming every file under PREFIX whose path matches `pattern`.
function(oxel_expect_no_files what pattern)
    file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
    list(FILTER installed INCLUDE REGEX "${pattern}")
    if(installed)
        list(JOIN installed "\n  " installed)
        message(FATAL_ERROR "${what} put into ${PREFIX}:\n  ${installed}")
    endif()
endfunction()

function(oxel_expect_output what actual expected)
    if(WINDOWS)
        string(REPLACE "\r\n" "\n" actual "${actual}")
    endif()
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what} printed\n${actual}\ninstead of\n${expected}")
    endif()
endfunction()

if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${PREFIX})
    execute_process(
        COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --config ${CONFIG}
        COMMAND_ERROR_IS_FATAL ANY
    )
    file(GLOB targets_files ${PREFIX}/${LIBDIR}/cmake/oxel_processor_extension_data/*Targets*.cmake)
    if(NOT targets_files)
        message(FATAL_ERROR "No exported targets under ${PREFIX}/${LIBDIR}/cmake/oxel_processor_extension_data")
    endif()
    foreach(file IN LISTS targets_files)
        file(STRINGS ${file} json_lines REGEX "nlohmann")
        if(json_lines)
            message(FATAL_ERROR "${file} makes consumers need nlohmann json:\n${json_lines}")
        endif()
    endforeach()
    # The host is the host's to install: in a prefix of ours it would shadow
    # or conflict with the real one.
    oxel_expect_no_files("A plain install" "oxel_api|StandIn")
    if(HOST STREQUAL "stand-in")
        execute_process(
            COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --config ${CONFIG}
                    --component oxel_api_stand_in
            COMMAND_ERROR_IS_FATAL ANY
        )
        if(NOT EXISTS ${PREFIX}/lib/cmake/oxel_api/oxel_apiConfig.cmake)
            message(FATAL_ERROR "The stand-in's component installed no package oxel_api into ${PREFIX}")
        endif()
        oxel_expect_no_files("The stand-in's component" "StandIn")
    endif()

elseif(STEP STREQUAL "host-link")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${LDD} ${PREFIX}/${LIBDIR}/${LIBRARY_FILE}
        OUTPUT_VARIABLE output
        RESULT_VARIABLE result
        COMMAND_ECHO STDOUT
    )
    message(STATUS "${output}")
    if(NOT result EQUAL 0 OR NOT output MATCHES "liboxel_api[^ ]* => ([^ ]+) ")
        message(FATAL_ERROR "The installed library loads no host library")
    endif()
    file(REAL_PATH "${CMAKE_MATCH_1}" loaded)
    file(REAL_PATH "${HOST_LIBRARY_DIR}" expected_dir)
    get_filename_component(loaded_dir "${loaded}" DIRECTORY)
    if(NOT loaded_dir STREQUAL expected_dir)
        message(FATAL_ERROR "The installed library loads the host from ${loaded_dir}, not from ${expected_dir}")
    endif()

elseif(STEP STREQUAL "consumer")
    file(REMOVE_RECURSE ${CONSUMER_BUILD})
    set(toolchain)
    if(TOOLCHAIN_FILE)
        # A cross build searches the target's root only, which PREFIX is
        # not part of: the package is named by its folder instead.
        set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}
            -Doxel_processor_extension_data_DIR=${PREFIX}/${LIBDIR}/cmake/oxel_processor_extension_data)
        if(HOST_PACKAGE_DIR)
            list(APPEND toolchain -Doxel_api_DIR=${HOST_PACKAGE_DIR})
        endif()
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${CONSUMER_BUILD} -G ${GENERATOR}
                -DCMAKE_BUILD_TYPE=${CONFIG}
                -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                ${toolchain}
                "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
                -DCMAKE_PREFIX_PATH=${PREFIX}
                -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
                -Dnlohmann_json_DIR=${JSON_DIR}
                -DEXPECTED_HOST=${HOST}
        COMMAND_ERROR_IS_FATAL ANY
    )
    # The package must be the one just installed, not one found elsewhere.
    file(STRINGS ${CONSUMER_BUILD}/CMakeCache.txt package_dir REGEX "^oxel_processor_extension_data_DIR:")
    string(FIND "${package_dir}" "${PREFIX}/" at)
    if(NOT at GREATER -1)
        message(FATAL_ERROR "The consumer found the package outside ${PREFIX}: ${package_dir}")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} --build ${CONSUMER_BUILD} --config ${CONFIG}
        COMMAND_ERROR_IS_FATAL ANY
    )
    if(WINDOWS)
        # As a Windows user would: the package's DLLs, the compiler's
        # runtime among them, beside the programs.
        file(GLOB dlls ${PREFIX}/bin/*.dll ${HOST_LIBRARY_DIR}/*.dll)
        file(COPY ${dlls} DESTINATION ${CONSUMER_BUILD}/bin)
    endif()
    string(REPLACE "." ";" version_parts "${VERSION}")
    list(GET version_parts 0 major)
    list(GET version_parts 1 minor)
    list(GET version_parts 2 patch)
    math(EXPR version_number "${major} * 10000 + ${minor} * 100 + ${patch}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${emulator} ${CONSUMER_BUILD}/bin/oxel_consumer${EXE_SUFFIX}
        OUTPUT_VARIABLE output
        RESULT_VARIABLE result
    )
    string(CONFIGURE [=[
phantom 26C45EC8-C6DA-4836-90A9-C50421B25686 {"m_bPhantom":true} read true
face-delta DF592103-ECD0-4312-A2CC-2E527358641E [{"f1":[[5,-7],[]]},{"f2":[]}] read the same map
published 1B6368C8-95C0-488F-B2B9-F43D1AB212C2 C5CF904D-D9EE-4B17-9FFD-189E196C0945
type id texts recognise both records
headers @VERSION@ (@version_number@) package @VERSION@
]=] expected @ONLY)
    oxel_expect_output("The consumer" "${output}" "${expected}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The consumer exited with ${result}")
    endif()

    # The writer's error reaches a caller built against the same JSON
    # library's headers as that library's own type, with its id and message.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${emulator} ${CONSUMER_BUILD}/bin/oxel_consumer_json_error${EXE_SUFFIX}
        OUTPUT_VARIABLE output
        RESULT_VARIABLE result
    )
    message(STATUS "The catching consumer printed:\n${output}")
    oxel_expect_output("The catching consumer" "${output}" [=[
built with nlohmann json 3.9.1
nlohmann::json::type_error caught id 316: [json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF
nlohmann::json::exception caught id 316: [json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF
]=])
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The catching consumer exited with ${result}")
    endif()

elseif(STEP STREQUAL "tool")
    # A Windows program finds the DLLs beside it, and a host's that lies
    # elsewhere on the PATH (Wine's is WINEPATH, in Windows' form of names).
    set(host_path)
    if(WINDOWS)
        string(REPLACE "/" "\\" host_path "WINEPATH=Z:${HOST_LIBRARY_DIR}")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${host_path} ${emulator}
                ${PREFIX}/${BINDIR}/oxel-extension-data${EXE_SUFFIX} read face-delta ${PREFIX}/${DOCDIR}/samples/face-delta.json
        OUTPUT_VARIABLE output
        RESULT_VARIABLE result
    )
    oxel_expect_output("The installed tool" "${output}" [=[
"f1" [5 -7] []
"f2"
"top \"lid\"" [1 2 3] [-2147483648 2147483647]
"Fläche\tA" [42]
]=])
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The installed tool exited with ${result}")
    endif()

else()
    message(FATAL_ERROR "Unknown STEP '${STEP}'")
endif()
