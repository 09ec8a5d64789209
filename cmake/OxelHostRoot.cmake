# oxel_import_host_root(<root> [GLOBAL]) makes the imported target
# oxel::oxel_api of a prebuilt host laid out as a vendor ships it:
#
#     <root>/include/oxel_api/*.h
#     <root>/lib/liboxel_api.so                            ELF platforms
#     <root>/bin/oxel_api.dll with <root>/lib/liboxel_api.dll.a
#                              or <root>/lib/oxel_api.lib  Windows
#
# Our build calls it for -DOXEL_HOST_ROOT; the installed package's config
# calls it again in the consumer, so that both link the same host. Files
# are looked for by their exact places, never searched for, so that no
# other copy of the host on the machine can stand in for the one named.
function(oxel_import_host_root root)
    cmake_parse_arguments(PARSE_ARGV 1 arg "GLOBAL" "" "")
    get_filename_component(root "${root}" ABSOLUTE)
    set(missing)
    if(NOT EXISTS "${root}/include/oxel_api/UTF8String.h")
        list(APPEND missing "${root}/include/oxel_api/UTF8String.h")
    endif()
    if(WIN32)
        set(location "${root}/bin/oxel_api.dll")
        set(implib)
        foreach(candidate IN ITEMS "${root}/lib/liboxel_api.dll.a" "${root}/lib/oxel_api.lib")
            if(EXISTS "${candidate}")
                set(implib "${candidate}")
                break()
            endif()
        endforeach()
        if(NOT implib)
            list(APPEND missing "${root}/lib/liboxel_api.dll.a or ${root}/lib/oxel_api.lib")
        endif()
    else()
        set(location "${root}/lib/${CMAKE_SHARED_LIBRARY_PREFIX}oxel_api${CMAKE_SHARED_LIBRARY_SUFFIX}")
    endif()
    if(NOT EXISTS "${location}")
        list(APPEND missing "${location}")
    endif()
    if(missing)
        list(JOIN missing "\n  " missing)
        message(FATAL_ERROR "The host API library in ${root} (OXEL_HOST_ROOT) lacks\n  ${missing}\n"
                            "Set OXEL_HOST_ROOT to the folder that holds the host's include/oxel_api/ and lib/.")
    endif()

    set(scope)
    if(arg_GLOBAL)
        set(scope GLOBAL)
    endif()
    add_library(oxel::oxel_api SHARED IMPORTED ${scope})
    set_target_properties(oxel::oxel_api PROPERTIES
        IMPORTED_LOCATION "${location}"
        INTERFACE_INCLUDE_DIRECTORIES "${root}/include"
    )
    if(WIN32)
        set_target_properties(oxel::oxel_api PROPERTIES IMPORTED_IMPLIB "${implib}")
    endif()
endfunction()
