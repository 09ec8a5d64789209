# Run by CPack after it made the packages (CPACK_POST_BUILD_SCRIPTS, see
# Packaging.cmake): each .tar.gz in CPACK_PACKAGE_FILES is made again from
# its own contents with GNU tar, so that its bytes depend on the files
# alone: entries in name order, owner and group 0 with no names, every time
# CPACK_OXEL_SOURCE_DATE_EPOCH (the commit's), modes without the umask's
# say, and no time or name in the gzip header. CPack's own tar records the
# staging folder's owners and the times of the build.
#
# A zip is left as CPack makes it: see CONTRIBUTING.md, Releases.
find_program(OXEL_GNU_TAR NAMES tar REQUIRED)
find_program(OXEL_GZIP NAMES gzip REQUIRED)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.tar\\.gz$")
        continue()
    endif()
    set(unpacked "${package}.unpacked")
    file(REMOVE_RECURSE "${unpacked}")
    file(ARCHIVE_EXTRACT INPUT "${package}" DESTINATION "${unpacked}")
    file(GLOB top RELATIVE "${unpacked}" "${unpacked}/*")
    execute_process(
        COMMAND ${OXEL_GNU_TAR} --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                --mtime=@${CPACK_OXEL_SOURCE_DATE_EPOCH} --mode=u+rwX,go+rX,go-w -C "${unpacked}" ${top}
        COMMAND ${OXEL_GZIP} -n -9
        OUTPUT_FILE "${package}"
        COMMAND_ERROR_IS_FATAL ANY
    )
    file(REMOVE_RECURSE "${unpacked}")
    message(STATUS "${package}: entries sorted, owners 0, times @${CPACK_OXEL_SOURCE_DATE_EPOCH}")
endforeach()
