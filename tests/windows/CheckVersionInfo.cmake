# Checks the DLL's version resource, as Windows shows it in the file's
# properties: the fixed part's file and product versions (the release's
# numbers, VERSION), and the texts FileVersion and ProductVersion (the
# build's text, VERSION_TEXT, e.g. 1.0.0+12.g20db1de; VERSION when not
# given), ProductName, OriginalFilename and LegalCopyright with their values.
#
#   cmake -DSTRINGS=strings -DDLL=... -DVERSION=1.0.0 [-DVERSION_TEXT=1.0.0+12.g20db1de]
#         -DCOPYRIGHT="Copyright (c) ..." -P CheckVersionInfo.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS STRINGS DLL VERSION COPYRIGHT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckVersionInfo.cmake needs -D${variable}=...")
    endif()
endforeach()

if(NOT DEFINED VERSION_TEXT)
    set(VERSION_TEXT ${VERSION})
endif()

# The resource's texts are UTF-16LE, each key followed by its value, one
# per line of binutils' strings.
execute_process(COMMAND ${STRINGS} -e l ${DLL} OUTPUT_VARIABLE texts COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE ";" "," texts "${texts}")
string(REPLACE "\n" ";" texts "${texts}")
set(expected
    "FileVersion=${VERSION_TEXT}"
    "ProductVersion=${VERSION_TEXT}"
    "ProductName=oxel_processor_extension_data"
    "OriginalFilename=oxel_processor_extension_data.dll"
    "LegalCopyright=${COPYRIGHT}"
)
set(wrong)
foreach(pair IN LISTS expected)
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} key)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 value)
    list(FIND texts "${key}" index)
    set(actual "(none)")
    if(index GREATER -1)
        math(EXPR index "${index} + 1")
        list(LENGTH texts count)
        if(index LESS count)
            list(GET texts ${index} actual)
        endif()
    endif()
    message(STATUS "${key}: ${actual}")
    if(NOT actual STREQUAL value)
        list(APPEND wrong "${key} is ${actual}, not ${value}")
    endif()
endforeach()

# The fixed part: its signature 0xFEEF04BD, the structure's version, then
# the file version and the product version as MAJOR.MINOR and PATCH.0 in
# two little-endian 32-bit words each.
string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
function(oxel_le16 number out)
    math(EXPR low "${number} % 256" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR high "${number} / 256" OUTPUT_FORMAT HEXADECIMAL)
    foreach(byte IN ITEMS low high)
        string(REGEX REPLACE "^0x" "" ${byte} "${${byte}}")
        string(LENGTH "${${byte}}" length)
        if(length EQUAL 1)
            set(${byte} "0${${byte}}")
        endif()
    endforeach()
    set(${out} "${low}${high}" PARENT_SCOPE)
endfunction()
oxel_le16(${major} major_hex)
oxel_le16(${minor} minor_hex)
oxel_le16(${patch} patch_hex)
set(words "${minor_hex}${major_hex}0000${patch_hex}")
file(READ ${DLL} dump HEX)
string(FIND "${dump}" "bd04effe00000100${words}${words}" at)
if(at EQUAL -1)
    list(APPEND wrong "the fixed part does not state the version ${VERSION}.0 for file and product")
else()
    message(STATUS "fixed part: file and product version ${VERSION}.0")
endif()

if(wrong)
    list(JOIN wrong "\n  " wrong)
    message(FATAL_ERROR "The version resource of ${DLL} is wrong:\n  ${wrong}")
endif()
