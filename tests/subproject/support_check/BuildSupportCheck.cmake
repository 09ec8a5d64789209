# Configures and builds the support check SOURCE in a fresh BUILD with the
# build's own compiler, toolchain and flags; fails when either step does.
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS SOURCE BUILD OXEL_SOURCE_DIR GENERATOR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "BuildSupportCheck.cmake needs -D${variable}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${BUILD})
set(toolchain)
if(TOOLCHAIN_FILE)
    set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
            -DCMAKE_BUILD_TYPE=${CONFIG}
            -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
            ${toolchain}
            "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
            -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
            -DOXEL_SOURCE_DIR=${OXEL_SOURCE_DIR}
            -Dnlohmann_json_DIR=${JSON_DIR}
    COMMAND_ERROR_IS_FATAL ANY
)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --config ${CONFIG} COMMAND_ERROR_IS_FATAL ANY)
