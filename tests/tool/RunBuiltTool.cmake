# Runs the built oxel-extension-data as a user runs it, one step per run:
#
#   -DSTEP=sample  read face-delta of the sample file prints its entries;
#   -DSTEP=pipe    read --json of the sample, piped into read face-delta -,
#                  prints the same entries again.
#   -DSTEP=folder-as-input  check with a folder as standard input exits 1
#                  and says why, instead of reading an empty text.
#   -DSTEP=full-output  read with its output on a full device exits 1 and
#                  gives the system's reason.
#
# EMULATOR runs the tool of a cross build, its words separated by |. With
# CRLF_OUTPUT (a Windows program, whose standard output is a text stream)
# each CR LF of the output counts as the LF the program printed. The tool
# must find the libraries by its own RPATH, so LD_LIBRARY_PATH is unset.
cmake_minimum_required(VERSION 3.25)

unset(ENV{LD_LIBRARY_PATH})
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(sample ${SAMPLES}/face-delta.json)

if(STEP STREQUAL "sample")
    execute_process(COMMAND ${emulator} ${TOOL} read face-delta ${sample}
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
elseif(STEP STREQUAL "pipe")
    execute_process(COMMAND ${emulator} ${TOOL} read --json face-delta ${sample}
        COMMAND ${emulator} ${TOOL} read face-delta -
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULTS_VARIABLE result)
    string(REPLACE ";" "" result "${result}")
    if(result STREQUAL "00")
        set(result 0)
    endif()
elseif(STEP STREQUAL "folder-as-input")
    execute_process(COMMAND ${emulator} ${TOOL} check phantom INPUT_FILE ${SAMPLES}
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result STREQUAL "1" OR NOT output STREQUAL "" OR
       NOT errors MATCHES "^oxel-extension-data: cannot read standard input: [^\n]+\n$")
        message(FATAL_ERROR "The tool exited with ${result}, printed\n${output}\nand on standard error\n${errors}")
    endif()
    return()
elseif(STEP STREQUAL "full-output")
    execute_process(COMMAND ${emulator} ${TOOL} read face-delta ${sample} OUTPUT_FILE /dev/full
        ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result STREQUAL "1" OR
       NOT errors STREQUAL "oxel-extension-data: cannot write the output: No space left on device\n")
        message(FATAL_ERROR "The tool exited with ${result} and printed on standard error\n${errors}")
    endif()
    return()
else()
    message(FATAL_ERROR "Unknown STEP '${STEP}'")
endif()

if(CRLF_OUTPUT)
    string(REPLACE "\r\n" "\n" output "${output}")
endif()
set(expected [=[
"f1" [5 -7] []
"f2"
"top \"lid\"" [1 2 3] [-2147483648 2147483647]
"Fläche\tA" [42]
]=])
if(NOT result STREQUAL "0" OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
    message(FATAL_ERROR "The tool exited with ${result}, printed\n${output}\nand on standard error\n${errors}\n"
                        "instead of\n${expected}")
endif()
