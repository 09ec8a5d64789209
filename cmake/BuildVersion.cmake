# Which build this is, so that two builds of different commits can be told
# apart in the field while the release's numbers (PROJECT_VERSION: the
# SONAME, the package's version file, the version header) stay the
# release's:
#
#   OXEL_BUILD_VERSION       the release, then what the commit adds to it:
#                            1.0.0             the commit that set the version in project()
#                            1.0.0+12.g20db1de 12 commits after it, at commit 20db1de
#                            1.0.0+g20db1de    a shallow clone, which cannot count them
#                            1.0.0+unknown     a tree without its git history (an unpacked
#                                              source archive, a copy inside another repository)
#   OXEL_SOURCE_DATE_EPOCH   the time the archives' entries carry: the environment's
#                            SOURCE_DATE_EPOCH, else the commit's time, else the
#                            time of CMakeLists.txt (as an unpacked archive gave it)
#
# Commits are counted from the one that last set the version, not from a
# tag: tags do not travel with every clone, and the same commit must give
# the same text in every clone. A release is that commit (CONTRIBUTING.md).
# The text is SemVer's build metadata, which orders nothing: a package
# asking for 1.0.0 takes any of them.

set(OXEL_BUILD_VERSION "${PROJECT_VERSION}+unknown")
set(oxel_commit_time "")

find_package(Git QUIET)
if(GIT_FOUND)
    # The tree's own history only: a copy of the tree inside another
    # project's repository has none of ours.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE oxel_git_top OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE oxel_git_result ERROR_QUIET)
    if(oxel_git_result EQUAL 0)
        file(REAL_PATH "${oxel_git_top}" oxel_git_top)
        file(REAL_PATH "${PROJECT_SOURCE_DIR}" oxel_source_real)
    endif()
    if(oxel_git_result EQUAL 0 AND oxel_git_top STREQUAL oxel_source_real)
        macro(oxel_git out)
            execute_process(COMMAND ${GIT_EXECUTABLE} ${ARGN}
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE ${out} OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
        endmacro()
        oxel_git(oxel_commit rev-parse --short=7 HEAD)
        oxel_git(oxel_commit_time log -1 --format=%ct HEAD)
        oxel_git(oxel_shallow rev-parse --is-shallow-repository)
        if(oxel_shallow STREQUAL "true")
            set(OXEL_BUILD_VERSION "${PROJECT_VERSION}+g${oxel_commit}")
        else()
            oxel_git(oxel_version_commit log -1 --format=%H "-SVERSION ${PROJECT_VERSION}" -- CMakeLists.txt)
            set(oxel_since 0)
            if(oxel_version_commit)
                oxel_git(oxel_since rev-list --count ${oxel_version_commit}..HEAD)
            endif()
            if(oxel_since EQUAL 0)
                set(OXEL_BUILD_VERSION "${PROJECT_VERSION}")
            else()
                set(OXEL_BUILD_VERSION "${PROJECT_VERSION}+${oxel_since}.g${oxel_commit}")
            endif()
        endif()
        # A new commit or checkout configures again, so the text never
        # names a commit the build was not made from.
        foreach(oxel_git_file IN ITEMS HEAD logs/HEAD)
            oxel_git(oxel_git_path rev-parse --path-format=absolute --git-path ${oxel_git_file})
            if(EXISTS "${oxel_git_path}")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${oxel_git_path}")
            endif()
        endforeach()
    endif()
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(OXEL_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
elseif(oxel_commit_time)
    set(OXEL_SOURCE_DATE_EPOCH "${oxel_commit_time}")
else()
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt OXEL_SOURCE_DATE_EPOCH "%s" UTC)
endif()
message(STATUS "Build version: ${OXEL_BUILD_VERSION}")
