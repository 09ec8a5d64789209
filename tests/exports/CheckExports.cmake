# Compares the defined dynamic symbols of a shared library with a list of
# expected exports, one demangled entry a line, and fails naming every
# symbol that is extra and every entry that is missing.
#
#   cmake -DNM=<nm> -DLIBRARY=<shared library> -DEXPECTED=<list> -P CheckExports.cmake
#
# Constructor and destructor variants (complete, base) demangle to one name
# and are folded into it; version suffixes (@@NODE, @NODE) are dropped, and
# the absolute symbols that name the version nodes themselves are ignored.
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS NM LIBRARY EXPECTED)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckExports.cmake needs -D${variable}=...")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/ExportComparison.cmake)

execute_process(
    COMMAND ${NM} -D --defined-only -C ${LIBRARY}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE nm_errors
    RESULT_VARIABLE nm_result
)
if(NOT nm_result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY} (${nm_result}): ${nm_errors}")
endif()
oxel_protect("${listing}" listing)
string(REGEX REPLACE "\r?\n" ";" lines "${listing}")

set(symbols)
set(version_nodes)
set(absolute_symbols)
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    if(NOT line MATCHES "^[0-9A-Fa-f]+ ([A-Za-z]) (.+)$")
        message(FATAL_ERROR "Unexpected line from ${NM}: ${line}")
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    if(name MATCHES "^(.*[^@])@@?([A-Za-z0-9_.]+)$")
        set(name "${CMAKE_MATCH_1}")
        list(APPEND version_nodes "${CMAKE_MATCH_2}")
    endif()
    if(kind STREQUAL "A")
        list(APPEND absolute_symbols "${name}")
    else()
        list(APPEND symbols "${name}")
    endif()
endforeach()
foreach(name IN LISTS absolute_symbols)
    if(NOT name IN_LIST version_nodes)
        list(APPEND symbols "${name}")
    endif()
endforeach()
list(REMOVE_DUPLICATES symbols)

oxel_compare_exports(${LIBRARY} ${EXPECTED} ${symbols})
