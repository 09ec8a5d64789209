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
endfunction()
