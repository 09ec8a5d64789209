# The half that the ELF and the DLL export checks share: reading the list of
# expected exports and comparing it with what a library defines, failing
# with every extra and every missing entry named.
#
# Demangled names hold square brackets (ABI tags, objdump's row numbers),
# which CMake lists treat as grouping, and may hold semicolons, which split
# them; both travel as placeholders and are restored for the report.

function(oxel_protect text out)
    string(REPLACE "[" "<lsb>" text "${text}")
    string(REPLACE "]" "<rsb>" text "${text}")
    string(REPLACE ";" "<semicolon>" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(oxel_restore text out)
    string(REPLACE "<lsb>" "[" text "${text}")
    string(REPLACE "<rsb>" "]" text "${text}")
    string(REPLACE "<semicolon>" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# oxel_compare_exports(<library> <expected file> <protected names...>)
function(oxel_compare_exports library expected_file)
    set(actual ${ARGN})
    list(REMOVE_DUPLICATES actual)

    file(STRINGS ${expected_file} expected_lines ENCODING UTF-8)
    set(expected)
    foreach(line IN LISTS expected_lines)
        string(STRIP "${line}" line)
        if(line AND NOT line MATCHES "^#")
            oxel_protect("${line}" line)
            list(APPEND expected "${line}")
        endif()
    endforeach()
    if(NOT expected)
        message(FATAL_ERROR "${expected_file} lists no entries")
    endif()

    set(extra ${actual})
    list(REMOVE_ITEM extra ${expected})
    set(missing ${expected})
    if(actual)
        list(REMOVE_ITEM missing ${actual})
    endif()

    list(LENGTH expected expected_count)
    if(extra OR missing)
        list(LENGTH actual actual_count)
        set(report "${library} exports ${actual_count} entries, not exactly the ${expected_count} of ${expected_file}:")
        list(SORT extra)
        list(SORT missing)
        foreach(name IN LISTS extra)
            string(APPEND report "\n  extra: ${name}")
        endforeach()
        foreach(name IN LISTS missing)
            string(APPEND report "\n  missing: ${name}")
        endforeach()
        oxel_restore("${report}" report)
        message(FATAL_ERROR "${report}")
    endif()
    message(STATUS "${library} exports exactly the ${expected_count} entries of ${expected_file}")
endfunction()
