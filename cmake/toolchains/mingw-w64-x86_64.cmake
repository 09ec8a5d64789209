# Cross build for Windows x86-64 with Debian's MinGW-w64 compilers, the
# POSIX-threads variant (its C++ runtime has std::thread and std::mutex).
# Programs built here run on the build machine under Wine, which is how
# CTest and GoogleTest's discovery start them.
#
#   cmake -S . -B build-windows \
#       -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(OXEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${OXEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${OXEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${OXEL_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the target's own root only: the
# build machine's /usr/include and /usr/lib must never reach a Windows
# compile or link. Header-only dependencies taken from the build machine are
# brought in explicitly, through a folder that holds them alone.
set(CMAKE_FIND_ROOT_PATH /usr/${OXEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine runs the test programs headless and quietly; it is told not to offer
# to install its .NET and HTML engines into a new prefix, which nothing here
# uses and which would need the network.
find_program(OXEL_WINE wine)
if(OXEL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        /usr/bin/env WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=" ${OXEL_WINE})
endif()
