# The installed package, used as its users use it. One step per run:
#
#   -DSTEP=install   installs the build tree into a fresh PREFIX and checks
#                    that the package's targets need no nlohmann json;
#   -DSTEP=consumer  configures, builds and runs project/ against PREFIX,
#                    with nlohmann json unfindable, and checks its output;
#   -DSTEP=tool      runs the installed tool on its installed sample.
#
# Installed programs must find the libraries by their own RPATH, so nothing
# runs with LD_LIBRARY_PATH.
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS STEP PREFIX)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "InstalledPackage.cmake needs -D${variable}=...")
    endif()
endforeach()

function(oxel_expect_output what actual expected)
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

elseif(STEP STREQUAL "consumer")
    file(REMOVE_RECURSE ${CONSUMER_BUILD})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${CONSUMER_BUILD} -G ${GENERATOR}
                -DCMAKE_BUILD_TYPE=${CONFIG}
                -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
                -DCMAKE_PREFIX_PATH=${PREFIX}
                -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
                -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON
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
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${CONSUMER_BUILD}/bin/oxel_consumer
        OUTPUT_VARIABLE output
        RESULT_VARIABLE result
    )
    oxel_expect_output("The consumer" "${output}" [=[
phantom 26C45EC8-C6DA-4836-90A9-C50421B25686 {"m_bPhantom":true} read true
face-delta DF592103-ECD0-4312-A2CC-2E527358641E [{"f1":[[5,-7],[]]},{"f2":[]}] read the same map
published 1B6368C8-95C0-488F-B2B9-F43D1AB212C2 C5CF904D-D9EE-4B17-9FFD-189E196C0945
]=])
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The consumer exited with ${result}")
    endif()

elseif(STEP STREQUAL "tool")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
                ${PREFIX}/${BINDIR}/oxel-extension-data read face-delta ${PREFIX}/${DOCDIR}/samples/face-delta.json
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
