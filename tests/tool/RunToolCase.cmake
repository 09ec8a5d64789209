# Runs the built tool as one case of CMakeLists.txt describes it and
# compares its exit status, standard output and standard error exactly.
#
#   cmake -DTOOL=<program> -DCASE=<case folder> [-DEMULATOR=<a|b|...>]
#         [-DCRLF_OUTPUT=ON] -P RunToolCase.cmake
#
# EMULATOR runs the tool of a cross build, its words separated by |. With
# CRLF_OUTPUT (a Windows program, whose standard output is a text stream)
# each CR LF of the output counts as the LF the program printed.
#
# The case folder's case.cmake sets ARGS, optionally THEN_ARGS (a second run
# of the tool that reads the first one's output), STDIN_FILE, EXIT, and
# STDOUT_FILE or STDOUT_REGEX, and STDERR_FILE.
cmake_minimum_required(VERSION 3.25)

include(${CASE}/case.cmake)

# The tool must find the libraries by its own RPATH.
unset(ENV{LD_LIBRARY_PATH})

string(REPLACE "|" ";" emulator "${EMULATOR}")
set(commands COMMAND ${emulator} ${TOOL} ${ARGS})
if(DEFINED THEN_ARGS)
    list(APPEND commands COMMAND ${emulator} ${TOOL} ${THEN_ARGS})
endif()
execute_process(${commands}
    INPUT_FILE ${STDIN_FILE}
    OUTPUT_VARIABLE actual_stdout
    ERROR_VARIABLE actual_stderr
    RESULTS_VARIABLE results
)

if(CRLF_OUTPUT)
    string(REPLACE "\r\n" "\n" actual_stdout "${actual_stdout}")
    string(REPLACE "\r\n" "\n" actual_stderr "${actual_stderr}")
endif()

set(failures)
list(POP_BACK results last_result)
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        string(APPEND failures "the first run exited with ${result}\n")
    endif()
endforeach()
if(NOT last_result STREQUAL EXIT)
    string(APPEND failures "exit status ${last_result} instead of ${EXIT}\n")
endif()
if(DEFINED STDOUT_REGEX)
    if(NOT actual_stdout MATCHES "${STDOUT_REGEX}")
        string(APPEND failures "standard output\n${actual_stdout}\ndoes not match\n${STDOUT_REGEX}\n")
    endif()
else()
    file(READ ${STDOUT_FILE} expected_stdout)
    if(NOT actual_stdout STREQUAL expected_stdout)
        string(APPEND failures "standard output\n[${actual_stdout}]\ninstead of\n[${expected_stdout}]\n")
    endif()
endif()
file(READ ${STDERR_FILE} expected_stderr)
if(NOT actual_stderr STREQUAL expected_stderr)
    string(APPEND failures "standard error\n[${actual_stderr}]\ninstead of\n[${expected_stderr}]\n")
endif()

if(failures)
    string(REPLACE ";" " " shown_args "${ARGS}")
    message(FATAL_ERROR "oxel-extension-data ${shown_args}:\n${failures}")
endif()
