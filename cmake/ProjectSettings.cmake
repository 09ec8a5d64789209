# Settings every target of our own gets: warnings (errors with OXEL_WERROR)
# and hidden symbols. They stay PRIVATE so that consumers of the installed
# package inherit none of them.
function(oxel_apply_project_settings target)
    set_target_properties(${target} PROPERTIES
        CXX_EXTENSIONS OFF
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
    )
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${OXEL_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${OXEL_WERROR}>:-Werror>)
    endif()
    # Debug information and __FILE__ name our files relative to the trees,
    # and the host's headers relative to the host, so that an installed
    # binary holds no folder of the build machine. The build tree comes
    # last: it may lie inside the source tree, and the last match wins.
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        set(maps "${PROJECT_SOURCE_DIR}=${PROJECT_NAME}" "${PROJECT_BINARY_DIR}=${PROJECT_NAME}-build")
        if(TARGET oxel::oxel_api)
            get_target_property(host_imported oxel::oxel_api IMPORTED)
            if(host_imported)
                get_target_property(host_dirs oxel::oxel_api INTERFACE_INCLUDE_DIRECTORIES)
                foreach(dir IN LISTS host_dirs)
                    if(IS_ABSOLUTE "${dir}")
                        list(APPEND maps "${dir}=oxel_api/include")
                    endif()
                endforeach()
            endif()
        endif()
        list(TRANSFORM maps PREPEND "-ffile-prefix-map=")
        target_compile_options(${target} PRIVATE ${maps})
    endif()
    # A PE file's header holds its link time, unless told otherwise: the same
    # sources then give the same DLL and programs at any time.
    if(MINGW)
        target_link_options(${target} PRIVATE "LINKER:--no-insert-timestamp")
    endif()
endfunction()
