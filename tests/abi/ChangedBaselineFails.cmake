# The ABI check can fail: abidiff passes the baseline against itself, and
# fails a copy of it in which the phantom class, which callers allocate,
# has grown to twice its size, naming the sizes.
#
#   cmake -DABIDIFF=<abidiff> -DBASELINE=<baseline.abi> -DWORK=<folder> -P ChangedBaselineFails.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS ABIDIFF BASELINE WORK)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ChangedBaselineFails.cmake needs -D${variable}=...")
    endif()
endforeach()

file(READ "${BASELINE}" baseline)
set(class_pattern "<class-decl name='PhantomObjectExtensionData2' size-in-bits='([0-9]+)'")
string(REGEX MATCHALL "${class_pattern}" declarations "${baseline}")
list(LENGTH declarations count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${BASELINE} declares PhantomObjectExtensionData2 with a size ${count} times, not once")
endif()
string(REGEX MATCH "${class_pattern}" declaration "${baseline}")
set(size ${CMAKE_MATCH_1})
math(EXPR grown "${size} * 2")
string(REPLACE "size-in-bits='${size}'" "size-in-bits='${grown}'" grown_declaration "${declaration}")
string(REPLACE "${declaration}" "${grown_declaration}" changed "${baseline}")
file(MAKE_DIRECTORY "${WORK}")
set(changed_file "${WORK}/changed-size.abi")
file(WRITE "${changed_file}" "${changed}")

execute_process(COMMAND "${ABIDIFF}" "${BASELINE}" "${BASELINE}" RESULT_VARIABLE same_result OUTPUT_VARIABLE same_output)
if(NOT same_result EQUAL 0)
    message(FATAL_ERROR "abidiff finds the baseline unlike itself (status ${same_result}):\n${same_output}")
endif()

execute_process(COMMAND "${ABIDIFF}" "${BASELINE}" "${changed_file}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "abidiff of the baseline and ${changed_file} (status ${result}):\n${output}")
# abidiff's status is a bit set: 1 error, 2 usage, 4 change, 8 incompatible change.
if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "abidiff passes a baseline with a changed class size")
endif()
math(EXPR failed_to_run "${result} & 3")
if(NOT failed_to_run EQUAL 0)
    message(FATAL_ERROR "abidiff did not compare the two (status ${result})")
endif()
string(FIND "${output}" "type size changed from ${size} to ${grown} (in bits)" at)
if(at EQUAL -1)
    message(FATAL_ERROR "abidiff's report does not name the changed size ${size} -> ${grown}")
endif()
