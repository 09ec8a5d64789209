# One SDK archive as a host team receives it: unpacked into DESTINATION, a
# folder of its own, it holds one top folder named after the archive with
# the SDK's README, the public headers, the library, the tool, the CMake
# and pkg-config packages, the documents and the example consumer, nothing
# of a host, and no path of the machine it was made on.
# Prints its file list.
#
#   cmake -DARCHIVE=<file> -DDESTINATION=<new folder> -DSOURCE_DIR=<tree>
#         -DWINDOWS=<bool> -DFORBIDDEN=<path>|<path>... -P CheckArchive.cmake
#
# FORBIDDEN names the folders of the build machine that no file may hold
# (the source and build trees, the host the archive was built against).
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS ARCHIVE DESTINATION SOURCE_DIR WINDOWS FORBIDDEN)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckArchive.cmake needs -D${variable}=...")
    endif()
endforeach()
string(REPLACE "|" ";" forbidden "${FORBIDDEN}")

file(REMOVE_RECURSE "${DESTINATION}")
file(ARCHIVE_EXTRACT INPUT "${ARCHIVE}" DESTINATION "${DESTINATION}")

get_filename_component(archive_name "${ARCHIVE}" NAME)
string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" top "${archive_name}")
file(GLOB tops RELATIVE "${DESTINATION}" "${DESTINATION}/*")
if(NOT tops STREQUAL top)
    message(FATAL_ERROR "${archive_name} holds '${tops}' at its top, not the one folder ${top}")
endif()
set(sdk "${DESTINATION}/${top}")

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${sdk}" "${sdk}/*")
list(SORT files)
list(JOIN files "\n  " listing)
message(STATUS "${archive_name} holds\n  ${listing}")

set(package lib/cmake/oxel_processor_extension_data)
set(doc share/doc/oxel_processor_extension_data)
file(GLOB headers RELATIVE "${SOURCE_DIR}/include" "${SOURCE_DIR}/include/oxel/*.h")
set(required ${headers}
    oxel/ProcessorExtensionDataExport.h
    oxel/ProcessorExtensionDataVersion.h
)
list(TRANSFORM required PREPEND include/)
list(APPEND required
    ${package}/oxel_processor_extension_dataConfig.cmake
    ${package}/oxel_processor_extension_dataConfigVersion.cmake
    ${package}/oxel_processor_extension_dataTargets.cmake
    lib/pkgconfig/oxel_processor_extension_data.pc
    README.md
    ${doc}/LICENSE
    ${doc}/CHANGELOG.md
    ${doc}/README.md
    ${doc}/example/CMakeLists.txt
    ${doc}/example/main.cpp
)
if(WINDOWS)
    list(APPEND required
        bin/oxel_processor_extension_data.dll
        lib/oxel_processor_extension_data.dll.a
        bin/oxel-extension-data.exe
    )
else()
    list(APPEND required
        lib/liboxel_processor_extension_data.so
        bin/oxel-extension-data
        share/man/man1/oxel-extension-data.1
    )
    file(GLOB sonamed RELATIVE "${sdk}" "${sdk}/lib/liboxel_processor_extension_data.so.*")
    if(NOT sonamed)
        message(FATAL_ERROR "${archive_name} has no lib/liboxel_processor_extension_data.so.<version>")
    endif()
endif()
set(missing)
foreach(file IN LISTS required)
    if(NOT EXISTS "${sdk}/${file}")
        list(APPEND missing "${file}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${archive_name} lacks\n  ${missing}")
endif()

# The documents are the tree's own; the README is the SDK's (docs/sdk/), at
# the top and among the documents.
foreach(pair IN ITEMS LICENSE=${doc}/LICENSE CHANGELOG.md=${doc}/CHANGELOG.md
                      docs/sdk/README.md=${doc}/README.md docs/sdk/README.md=README.md
                      docs/sdk/example/CMakeLists.txt=${doc}/example/CMakeLists.txt
                      docs/sdk/example/main.cpp=${doc}/example/main.cpp)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 document)
    list(GET pair 1 shipped)
    file(SHA256 "${SOURCE_DIR}/${document}" expected)
    file(SHA256 "${sdk}/${shipped}" actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${archive_name}'s ${shipped} is not the tree's ${document}")
    endif()
endforeach()

# The host is the host's to ship: in an SDK of ours it would shadow or
# conflict with the real one.
set(host_files ${files})
list(FILTER host_files INCLUDE REGEX "oxel_api|StandIn")
if(host_files)
    list(JOIN host_files "\n  " host_files)
    message(FATAL_ERROR "${archive_name} holds host files:\n  ${host_files}")
endif()

# Read as text, a binary gives up its printable runs, which is where a path
# would be: standing as a path does, not as the tail of a longer one (a
# document's tests/consumer/project does not name /project), and followed by
# `/` or by the end of a string.
set(found)
foreach(file IN LISTS files)
    if(IS_SYMLINK "${sdk}/${file}")
        continue()
    endif()
    foreach(path IN LISTS forbidden)
        string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" path_pattern "${path}")
        file(STRINGS "${sdk}/${file}" lines REGEX "(^|[^A-Za-z0-9._~+-]|-I|-L)${path_pattern}([/\"' \t;:,)]|$)")
        if(lines)
            list(APPEND found "${file} names ${path}")
        endif()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "${archive_name} holds paths of the build machine:\n  ${found}")
endif()
