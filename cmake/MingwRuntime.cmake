# The DLLs a Windows program of the build tree needs beside it: the
# compiler's runtime DLLs (OXEL_MINGW_RUNTIME_DLLS, which the install rules
# also ship) and, when the host is prebuilt, the host's DLL; and the host's
# import library where the link takes it from.
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE oxel_runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE ${oxel_runtime_dll})
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
    endif()
    file(COPY ${oxel_runtime_dll} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    list(APPEND OXEL_MINGW_RUNTIME_DLLS ${oxel_runtime_dll})
endforeach()

if(NOT OXEL_HOST STREQUAL "stand-in")
    # The linker orders a PE file's import tables by the import libraries'
    # file names, so a host's, named by its absolute folder, would order ours
    # by where the host lies. A copy in the build tree is named relative to
    # it, the same in every build folder.
    get_target_property(oxel_host_implib oxel::oxel_api IMPORTED_IMPLIB)
    if(oxel_host_implib)
        get_filename_component(oxel_host_implib_name "${oxel_host_implib}" NAME)
        set(oxel_host_implib_copy ${PROJECT_BINARY_DIR}/host-import/${oxel_host_implib_name})
        configure_file("${oxel_host_implib}" ${oxel_host_implib_copy} COPYONLY)
        set_target_properties(oxel::oxel_api PROPERTIES IMPORTED_IMPLIB ${oxel_host_implib_copy})
    endif()

    add_custom_target(oxel_host_dll ALL
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:oxel::oxel_api> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        COMMENT "Copying the host's DLL beside the build tree's programs"
        VERBATIM
    )
endif()
