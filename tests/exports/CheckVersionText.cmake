# Checks that the library's binary carries its name and version as plain
# text, which is what `strings` on a file found in the field shows:
#
#   cmake -DLIBRARY=... -DEXPECTED="oxel_processor_extension_data 1.0.0" -P CheckVersionText.cmake
#
# The text must be a string of its own, not part of a longer one.
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS LIBRARY EXPECTED)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckVersionText.cmake needs -D${variable}=...")
    endif()
endforeach()

file(STRINGS ${LIBRARY} found REGEX "oxel_processor_extension_data [0-9]")
message(STATUS "Texts naming the library in ${LIBRARY}: ${found}")
if(NOT EXPECTED IN_LIST found)
    message(FATAL_ERROR "${LIBRARY} holds no text \"${EXPECTED}\" of its own (found: ${found})")
endif()
