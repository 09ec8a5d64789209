# Compares the DLL's export table with the library's interface, one
# demangled entry per line in EXPECTED, and fails naming every entry that is
# extra and every one that is missing.
#
#   cmake -DOBJDUMP=... -DCXXFILT=... -DDLL=... -DEXPECTED=... -P CheckExportTable.cmake
#
# GCC emits each constructor and destructor in two variants (complete and
# base object, C1/C2 and D1/D2) and exports both; they demangle to the same
# text, so one demangled entry stands for all variants of a function.
foreach(variable IN ITEMS OBJDUMP CXXFILT DLL EXPECTED)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckExportTable.cmake needs -D${variable}=...")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../exports/ExportComparison.cmake)

execute_process(COMMAND ${OBJDUMP} -p ${DLL}
    OUTPUT_VARIABLE dump RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed (${status}): ${errors}")
endif()

# The names are the rows "\t[   n] name" of the name pointer table, which
# runs from its heading to the first line of another shape.
oxel_protect("${dump}" dump)
string(REPLACE "\n" ";" lines "${dump}")
set(in_table FALSE)
set(found_table FALSE)
set(mangled)
foreach(line IN LISTS lines)
    if(line MATCHES "^<lsb>Ordinal/Name Pointer<rsb> Table")
        set(in_table TRUE)
        set(found_table TRUE)
    elseif(in_table)
        if(line MATCHES "^\t<lsb> *[0-9]+<rsb> (.+)$")
            list(APPEND mangled "${CMAKE_MATCH_1}")
        else()
            set(in_table FALSE)
        endif()
    endif()
endforeach()
if(NOT found_table)
    message(FATAL_ERROR "${DLL} has no export name table")
endif()

set(actual)
if(mangled)
    execute_process(COMMAND ${CXXFILT} ${mangled}
        OUTPUT_VARIABLE demangled RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CXXFILT} failed (${status}): ${errors}")
    endif()
    string(STRIP "${demangled}" demangled)
    oxel_protect("${demangled}" demangled)
    string(REPLACE "\n" ";" actual "${demangled}")
    list(REMOVE_DUPLICATES actual)
endif()

oxel_compare_exports(${DLL} ${EXPECTED} ${actual})
