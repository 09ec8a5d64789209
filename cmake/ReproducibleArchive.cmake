# Run by CPack after it made the packages (CPACK_POST_BUILD_SCRIPTS, see
# Packaging.cmake): each archive in CPACK_PACKAGE_FILES is made again from
# its own contents, so that its bytes depend on the files alone. CPack's
# own archives record the staging folder's owners and the times of the
# build. Both take their entries in name order, every time
# CPACK_OXEL_SOURCE_DATE_EPOCH (the commit's) and modes without the umask's
# say:
#
#   .tar.gz  GNU tar, owner and group 0 with no names; gzip with no time
#            or name in its header;
#   .zip     Info-ZIP's zip without extra fields (-X: no Unix owners, no
#            access or change times), its DOS times in UTC, no folder
#            entries.
find_program(OXEL_GNU_TAR NAMES tar REQUIRED)
find_program(OXEL_GZIP NAMES gzip REQUIRED)

set(epoch ${CPACK_OXEL_SOURCE_DATE_EPOCH})
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.(tar\\.gz|zip)$")
        continue()
    endif()
    set(unpacked "${package}.unpacked")
    file(REMOVE_RECURSE "${unpacked}")
    file(ARCHIVE_EXTRACT INPUT "${package}" DESTINATION "${unpacked}")
    file(GLOB top RELATIVE "${unpacked}" "${unpacked}/*")
    if(package MATCHES "\\.tar\\.gz$")
        execute_process(
            COMMAND ${OXEL_GNU_TAR} --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                    --mtime=@${epoch} --mode=u+rwX,go+rX,go-w -C "${unpacked}" ${top}
            COMMAND ${OXEL_GZIP} -n -9
            OUTPUT_FILE "${package}"
            COMMAND_ERROR_IS_FATAL ANY
        )
    else()
        find_program(OXEL_ZIP NAMES zip REQUIRED)
        file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE "${unpacked}" "${unpacked}/*")
        list(SORT entries)
        list(JOIN entries "\n" listing)
        file(WRITE "${unpacked}.list" "${listing}\n")
        execute_process(COMMAND chmod -R u+rwX,go+rX,go-w "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND find "${unpacked}" -exec touch -h -d @${epoch} {} + COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE "${package}")
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${OXEL_ZIP} -X -D -q -9 "${package}" -@
            WORKING_DIRECTORY "${unpacked}"
            INPUT_FILE "${unpacked}.list"
            COMMAND_ERROR_IS_FATAL ANY
        )
        file(REMOVE "${unpacked}.list")
    endif()
    file(REMOVE_RECURSE "${unpacked}")
    message(STATUS "${package}: made again in name order, times @${epoch}")
endforeach()
