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

# Demangled names hold square brackets (ABI tags), which CMake lists treat as
# grouping; they travel as placeholders and are restored for messages.
function(oxel_protect_brackets text out)
    string(REPLACE "[" "<lsb>" text "${text}")
    string(REPLACE "]" "<rsb>" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(oxel_restore_brackets text out)
    string(REPLACE "<lsb>" "[" text "${text}")
    string(REPLACE "<rsb>" "]" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

execute_process(
    COMMAND ${NM} -D --defined-only -C ${LIBRARY}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE nm_errors
    RESULT_VARIABLE nm_result
)
if(NOT nm_result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY} (${nm_result}): ${nm_errors}")
endif()
oxel_protect_brackets("${listing}" listing)
string(REPLACE ";" "<semicolon>" listing "${listing}")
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

file(STRINGS ${EXPECTED} expected_lines ENCODING UTF-8)
set(expected)
foreach(line IN LISTS expected_lines)
    string(STRIP "${line}" line)
    if(NOT line STREQUAL "")
        oxel_protect_brackets("${line}" line)
        list(APPEND expected "${line}")
    endif()
endforeach()

set(extra ${symbols})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${symbols})

if(extra OR missing)
    set(report "${LIBRARY} does not export exactly the entries of ${EXPECTED}:")
    list(SORT extra)
    list(SORT missing)
    foreach(name IN LISTS extra)
        string(APPEND report "\n  extra: ${name}")
    endforeach()
    foreach(name IN LISTS missing)
        string(APPEND report "\n  missing: ${name}")
    endforeach()
    oxel_restore_brackets("${report}" report)
    string(REPLACE "<semicolon>" ";" report "${report}")
    message(FATAL_ERROR "${report}")
endif()
list(LENGTH symbols count)
message(STATUS "${LIBRARY} exports exactly the ${count} entries of ${EXPECTED}")
