# The installed package, used as its users use it. One step per run:
#
#   -DSTEP=install    installs the build tree into a fresh PREFIX, checks
#                     that the package's targets need no nlohmann json and
#                     that nothing of a host is in PREFIX; with the
#                     stand-in host (HOST=stand-in), then installs its
#                     optional component there, as a user who wants it does,
#                     and checks that its test controls stay out;
#   -DSTEP=host-link  checks with LDD that the installed library LIBRARY_FILE
#                     finds the host by its SONAME as a host process does:
#                     an installed stand-in beside it, a real host only
#                     through the loader's search (LD_LIBRARY_PATH here);
#   -DSTEP=consumer   configures, builds and runs project/ against PREFIX and
#                     the JSON library's package in JSON_DIR, and checks the
#                     programs' output; a real host is named as a consumer
#                     names it (HOST_ROOT as OXEL_HOST_ROOT, HOST_PACKAGE_DIR
#                     as oxel_api_DIR);
#   -DSTEP=json-mismatch  builds project/'s catching program against the
#                     JSON library of another version, OTHER_JSON_DIR, and
#                     expects the compile to stop naming both versions;
#   -DSTEP=tool       runs the installed tool on its installed sample.
#   -DSTEP=moved      installs into a fresh folder, moves the prefix (and a
#                     copy of the host) elsewhere, checks that no file in it
#                     names the build folder, the first prefix, the host's
#                     folder or (unless INSTRUMENTED by a sanitizer, which
#                     records source paths) the source tree, that the tool
#                     starts, and
#                     builds and runs the consumer against the moved prefix;
#   -DSTEP=recipe     runs the SDK guide's install recipe RECIPE, one block,
#                     with its folders /opt/oxel and /opt/host replaced by
#                     PREFIX and HOST_ROOT, then builds and runs the consumer
#                     against what it installed;
#   -DSTEP=version-requests  asks PREFIX's package for versions around
#                     VERSION, in WORK, as find_package and PKG_CONFIG do
#                     (VersionRequests.cmake).
#
# Installed programs must find our library by their own RPATH and a real
# host as the loader finds it; only that runs with LD_LIBRARY_PATH. With -DWINDOWS=ON the programs are Windows
# programs (named with EXE_SUFFIX), run by EMULATOR (its words separated by
# |): they find the DLLs beside them, ours from PREFIX and the host's from
# HOST_LIBRARY_DIR, and their standard output has CR LF line ends.
cmake_minimum_required(VERSION 3.25)
# Each step names its host itself. An OXEL_HOST_ROOT in the environment,
# which our configure and the installed package's config both read, would
# give the builds below another host than the one asked for.
unset(ENV{OXEL_HOST_ROOT})

foreach(variable IN ITEMS STEP PREFIX)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "InstalledPackage.cmake needs -D${variable}=...")
    endif()
endforeach()

string(REPLACE "|" ";" emulator "${EMULATOR}")

# Fails naming every file under PREFIX whose path matches `pattern`.
function(oxel_expect_no_files what pattern)
    file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
    list(FILTER installed INCLUDE REGEX "${pattern}")
    if(installed)
        list(JOIN installed "\n  " installed)
        message(FATAL_ERROR "${what} put into ${PREFIX}:\n  ${installed}")
    endif()
endfunction()

function(oxel_expect_output what actual expected)
    if(WINDOWS)
        string(REPLACE "\r\n" "\n" actual "${actual}")
    endif()
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what} printed\n${actual}\ninstead of\n${expected}")
    endif()
endfunction()

# The environment under which installed programs run: never our build's
# LD_LIBRARY_PATH; a real host's folder where the loader must be told it.
function(oxel_run_environment out host_library_dir)
    set(env ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH)
    if(WINDOWS)
        # A Windows program finds the DLLs beside it, and a host's that
        # lies elsewhere on the PATH (Wine's is WINEPATH, in Windows' form).
        string(REPLACE "/" "\\" wine_path "WINEPATH=Z:${host_library_dir}")
        list(APPEND env ${wine_path})
    elseif(NOT HOST STREQUAL "stand-in" AND host_library_dir)
        list(APPEND env LD_LIBRARY_PATH=${host_library_dir})
    endif()
    set(${out} ${env} ${emulator} PARENT_SCOPE)
endfunction()

# Installs the build tree into `prefix`, with the stand-in's component
# where the stand-in is the host.
function(oxel_install prefix)
    file(REMOVE_RECURSE ${prefix})
    execute_process(
        COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --config ${CONFIG}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY
    )
    if(HOST STREQUAL "stand-in")
        execute_process(
            COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --config ${CONFIG}
                    --component oxel_api_stand_in
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY
        )
    endif()
endfunction()

# The host as a consumer names it, by HOST_ROOT or HOST_PACKAGE_DIR: the
# arguments of its configure step, in `out`. With HOST_ROOT_FROM_ENVIRONMENT
# the root is named by the environment's OXEL_HOST_ROOT instead, as by a
# consumer whose build passes no -D.
function(oxel_named_host out)
    set(arguments)
    if(HOST_ROOT AND HOST_ROOT_FROM_ENVIRONMENT)
        set(ENV{OXEL_HOST_ROOT} ${HOST_ROOT})
    elseif(HOST_ROOT)
        list(APPEND arguments -DOXEL_HOST_ROOT=${HOST_ROOT})
    endif()
    if(HOST_PACKAGE_DIR)
        list(APPEND arguments -Doxel_api_DIR=${HOST_PACKAGE_DIR})
    endif()
    set(${out} ${arguments} PARENT_SCOPE)
endfunction()

# Configures, builds and runs project/ against `prefix` in `build`, the
# host named by the variables HOST_ROOT or HOST_PACKAGE_DIR as a consumer
# names it, and checks what the programs print.
function(oxel_consumer prefix build host_library_dir)
    file(REMOVE_RECURSE ${build})
    set(toolchain)
    if(TOOLCHAIN_FILE)
        # A cross build searches the target's root only, which the prefix
        # is not part of: the package is named by its folder instead.
        set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}
            -Doxel_processor_extension_data_DIR=${prefix}/${LIBDIR}/cmake/oxel_processor_extension_data)
        if(HOST STREQUAL "stand-in")
            list(APPEND toolchain -Doxel_api_DIR=${prefix}/lib/cmake/oxel_api)
        endif()
    endif()
    oxel_named_host(host)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${build} -G ${GENERATOR}
                -DCMAKE_BUILD_TYPE=${CONFIG}
                -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                ${toolchain}
                ${host}
                "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
                -DCMAKE_PREFIX_PATH=${prefix}
                -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
                -Dnlohmann_json_DIR=${JSON_DIR}
                -DEXPECTED_HOST=${EXPECTED_HOST}
        OUTPUT_VARIABLE configured ERROR_VARIABLE configure_errors RESULT_VARIABLE result
    )
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The consumer's configure failed (${result}):\n${configured}${configure_errors}")
    endif()
    # The package names the host library it took, the one the consumer named
    # (the stand-in: the one in the prefix), and warns when it is the stand-in.
    if(NOT configured MATCHES "-- oxel_processor_extension_data [0-9.]+: host API library ([^\n]+)")
        message(FATAL_ERROR "The package did not say which host library it took:\n${configured}")
    endif()
    get_filename_component(took_dir "${CMAKE_MATCH_1}" DIRECTORY)
    set(named_dir "${host_library_dir}")
    if(HOST STREQUAL "stand-in")
        set(named_dir ${prefix}/${LIBDIR})
        if(WINDOWS)
            set(named_dir ${prefix}/bin)
        endif()
    endif()
    file(REAL_PATH "${took_dir}" took_dir)
    file(REAL_PATH "${named_dir}" named_dir)
    if(NOT took_dir STREQUAL named_dir)
        message(FATAL_ERROR "The package took the host library in ${took_dir}, not the one in ${named_dir}")
    endif()
    string(REGEX REPLACE "[ \n]+" " " said "${configure_errors}")
    if(HOST STREQUAL "stand-in" AND NOT said MATCHES "CMake Warning.* is the stand-in from the library's source tree")
        message(FATAL_ERROR "The package took the stand-in without a warning:\n${configure_errors}")
    endif()
    # The package must be the one just installed, not one found elsewhere.
    file(STRINGS ${build}/CMakeCache.txt package_dir REGEX "^oxel_processor_extension_data_DIR:")
    string(FIND "${package_dir}" "${prefix}/" at)
    if(NOT at GREATER -1)
        message(FATAL_ERROR "The consumer found the package outside ${prefix}: ${package_dir}")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} --build ${build} --config ${CONFIG}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY
    )
    if(WINDOWS)
        # As a Windows user would: the package's DLLs, the compiler's
        # runtime among them, beside the programs.
        file(GLOB dlls ${prefix}/bin/*.dll ${host_library_dir}/*.dll)
        file(COPY ${dlls} DESTINATION ${build}/bin)
    endif()
    string(REPLACE "." ";" version_parts "${VERSION}")
    list(GET version_parts 0 major)
    list(GET version_parts 1 minor)
    list(GET version_parts 2 patch)
    math(EXPR version_number "${major} * 10000 + ${minor} * 100 + ${patch}")
    oxel_run_environment(run "${host_library_dir}")
    execute_process(
        COMMAND ${run} ${build}/bin/oxel_consumer${EXE_SUFFIX}
        OUTPUT_VARIABLE output
        RESULT_VARIABLE result
    )
    string(CONFIGURE [=[
phantom 26C45EC8-C6DA-4836-90A9-C50421B25686 {"m_bPhantom":true} read true
face-delta DF592103-ECD0-4312-A2CC-2E527358641E [{"f1":[[5,-7],[]]},{"f2":[]}] read the same map
published 1B6368C8-95C0-488F-B2B9-F43D1AB212C2 C5CF904D-D9EE-4B17-9FFD-189E196C0945
type id texts recognise both records
headers @VERSION@ (@version_number@) package @VERSION@
]=] expected @ONLY)
    oxel_expect_output("The consumer" "${output}" "${expected}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The consumer exited with ${result}")
    endif()

    # The writer's error reaches a caller built against the same JSON
    # library's headers as that library's own type, with its id and message.
    execute_process(
        COMMAND ${run} ${build}/bin/oxel_consumer_json_error${EXE_SUFFIX}
        OUTPUT_VARIABLE output
        RESULT_VARIABLE result
    )
    message(STATUS "The catching consumer printed:\n${output}")
    oxel_expect_output("The catching consumer" "${output}" [=[
built with nlohmann json 3.9.1
nlohmann::json::type_error caught id 316 (invalid UTF-8): [json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF
nlohmann::json::exception caught id 316 (invalid UTF-8): [json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF
std::exception caught [json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF
]=])
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The catching consumer exited with ${result}")
    endif()
endfunction()

# Runs the installed tool of `prefix` on its installed sample.
function(oxel_installed_tool_reads prefix host_library_dir)
    oxel_run_environment(run "${host_library_dir}")
    execute_process(
        COMMAND ${run} ${prefix}/${BINDIR}/oxel-extension-data${EXE_SUFFIX}
                read face-delta ${prefix}/${DOCDIR}/samples/face-delta.json
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        RESULT_VARIABLE result
    )
    oxel_expect_output("The installed tool" "${output}" [=[
"f1" [5 -7] []
"f2"
"top \"lid\"" [1 2 3] [-2147483648 2147483647]
"Fläche\tA" [42]
]=])
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The installed tool exited with ${result}: ${errors}")
    endif()
endfunction()

# The files under `dir` that name `path` as a path does in a binary or a
# package file, into `out`: not as the tail of a longer path (a document's
# tests/consumer/project does not name /project), but after a flag's -I or
# -L, and followed by `/` or by the end of a string: a NUL, a quote, white
# space, a list's `;`, `:` or `,`, a `)` or the line's end.
function(oxel_files_naming out dir path)
    set(pattern "(?:(?<![A-Za-z0-9._~+-])|(?<=-I)|(?<=-L))\\Q${path}\\E(?=[/\"'\\s;:,)\\x00]|$)")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C grep -r -l -a -P -- "${pattern}" ${dir}
        OUTPUT_VARIABLE files RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
    message(STATUS "grep -r -l -a -P ${pattern} ${dir}: exit ${result}")
    if(NOT result MATCHES "^[01]$")
        message(FATAL_ERROR "grep over ${dir} failed (${result})")
    endif()
    string(REPLACE "\n" ";" files "${files}")
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Fails naming every file under `prefix` that names one of the paths, each
# as given and as the machine resolves it.
function(oxel_expect_no_path prefix)
    set(paths)
    foreach(path IN LISTS ARGN)
        file(REAL_PATH "${path}" real)
        list(APPEND paths "${path}" "${real}")
    endforeach()
    list(REMOVE_DUPLICATES paths)
    foreach(path IN LISTS paths)
        oxel_files_naming(files ${prefix} "${path}")
        if(files)
            list(JOIN files "\n  " files)
            message(FATAL_ERROR "These installed files name ${path}:\n  ${files}")
        endif()
    endforeach()
endfunction()

if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${PREFIX})
    execute_process(
        COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --config ${CONFIG}
        COMMAND_ERROR_IS_FATAL ANY
    )
    file(GLOB targets_files ${PREFIX}/${LIBDIR}/cmake/oxel_processor_extension_data/*Targets*.cmake)
    if(NOT targets_files)
        message(FATAL_ERROR "No exported targets under ${PREFIX}/${LIBDIR}/cmake/oxel_processor_extension_data")
    endif()
    foreach(file IN LISTS targets_files)
        file(STRINGS ${file} json_lines REGEX "nlohmann")
        if(json_lines)
            message(FATAL_ERROR "${file} makes consumers need nlohmann json:\n${json_lines}")
        endif()
    endforeach()
    # The license's notice goes with every copy.
    foreach(doc IN ITEMS LICENSE CHANGELOG.md README.md)
        if(NOT EXISTS ${PREFIX}/${DOCDIR}/${doc})
            message(FATAL_ERROR "The install put no ${doc} into ${PREFIX}/${DOCDIR}")
        endif()
    endforeach()
    # The host is the host's to install: in a prefix of ours it would shadow
    # or conflict with the real one.
    oxel_expect_no_files("A plain install" "oxel_api|StandIn")
    if(HOST STREQUAL "stand-in")
        execute_process(
            COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --config ${CONFIG}
                    --component oxel_api_stand_in
            COMMAND_ERROR_IS_FATAL ANY
        )
        if(NOT EXISTS ${PREFIX}/lib/cmake/oxel_api/oxel_apiConfig.cmake)
            message(FATAL_ERROR "The stand-in's component installed no package oxel_api into ${PREFIX}")
        endif()
        oxel_expect_no_files("The stand-in's component" "StandIn")
    endif()

elseif(STEP STREQUAL "host-link")
    # Where the loader finds the host for the installed library: a stand-in
    # beside it with no help, a real host only where the loader is told.
    set(library ${PREFIX}/${LIBDIR}/${LIBRARY_FILE})
    if(HOST STREQUAL "stand-in")
        set(expected_dir ${PREFIX}/${LIBDIR})
    else()
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${LDD} ${library}
            OUTPUT_VARIABLE output
            COMMAND_ECHO STDOUT
        )
        message(STATUS "${output}")
        if(NOT output MATCHES "liboxel_api\\.so\\.[0-9]+ => not found")
            message(FATAL_ERROR "The installed library finds a host where nothing named one:\n${output}")
        endif()
        set(expected_dir ${HOST_LIBRARY_DIR})
    endif()
    set(loader_path)
    if(NOT HOST STREQUAL "stand-in")
        set(loader_path LD_LIBRARY_PATH=${HOST_LIBRARY_DIR})
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${loader_path} ${LDD} ${library}
        OUTPUT_VARIABLE output
        RESULT_VARIABLE result
        COMMAND_ECHO STDOUT
    )
    message(STATUS "${output}")
    if(NOT result EQUAL 0 OR NOT output MATCHES "liboxel_api\\.so\\.[0-9]+ => ([^ ]+) ")
        message(FATAL_ERROR "The installed library loads no host library")
    endif()
    file(REAL_PATH "${CMAKE_MATCH_1}" loaded)
    file(REAL_PATH "${expected_dir}" expected_dir)
    get_filename_component(loaded_dir "${loaded}" DIRECTORY)
    if(NOT loaded_dir STREQUAL expected_dir)
        message(FATAL_ERROR "The installed library loads the host from ${loaded_dir}, not from ${expected_dir}")
    endif()

elseif(STEP STREQUAL "consumer")
    set(EXPECTED_HOST ${HOST})
    oxel_consumer(${PREFIX} ${CONSUMER_BUILD} "${HOST_LIBRARY_DIR}")

elseif(STEP STREQUAL "json-mismatch")
    if(NOT EXISTS "${OTHER_JSON_DIR}/nlohmann_jsonConfig.cmake")
        message(FATAL_ERROR "No nlohmann json of another version to build against (OTHER_JSON_DIR '${OTHER_JSON_DIR}'): "
                            "bash scripts/install-deps.sh core installs Debian's")
    endif()
    file(STRINGS ${OTHER_JSON_DIR}/nlohmann_jsonConfigVersion.cmake other_version
         REGEX "^set\\(PACKAGE_VERSION \"[0-9.]+\"\\)")
    string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" other_version "${other_version}")
    file(REMOVE_RECURSE ${CONSUMER_BUILD})
    set(toolchain)
    set(other_json_dir ${OTHER_JSON_DIR})
    if(TOOLCHAIN_FILE)
        set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}
            -Doxel_processor_extension_data_DIR=${PREFIX}/${LIBDIR}/cmake/oxel_processor_extension_data)
        # Debian's package names /usr/include, whose other headers must not
        # reach a cross compile: a package of the headers alone stands in.
        # The package lies in <prefix>/{share,lib}/cmake/nlohmann_json.
        get_filename_component(json_root "${OTHER_JSON_DIR}/../../../include" ABSOLUTE)
        if(NOT EXISTS ${json_root}/nlohmann/json.hpp)
            message(FATAL_ERROR "No nlohmann/json.hpp in ${json_root}, beside ${OTHER_JSON_DIR}")
        endif()
        set(other_json_dir ${CONSUMER_BUILD}-package)
        file(REMOVE_RECURSE ${other_json_dir})
        file(MAKE_DIRECTORY ${other_json_dir}/include)
        file(CREATE_LINK ${json_root}/nlohmann ${other_json_dir}/include/nlohmann SYMBOLIC)
        file(WRITE ${other_json_dir}/nlohmann_jsonConfig.cmake
             "add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
             "set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${other_json_dir}/include)\n")
        file(COPY ${OTHER_JSON_DIR}/nlohmann_jsonConfigVersion.cmake DESTINATION ${other_json_dir})
    endif()
    oxel_named_host(host)
    if(HOST STREQUAL "stand-in")
        list(PREPEND host -Doxel_api_DIR=${PREFIX}/lib/cmake/oxel_api)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${CONSUMER_BUILD} -G ${GENERATOR}
                -DCMAKE_BUILD_TYPE=${CONFIG} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${toolchain} ${host}
                -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
                -Dnlohmann_json_DIR=${other_json_dir} -DCONSUMER_JSON_VERSION=${other_version}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY
    )
    execute_process(
        COMMAND ${CMAKE_COMMAND} --build ${CONSUMER_BUILD} --config ${CONFIG} --target oxel_consumer_json_error
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result
    )
    string(REGEX MATCH "[^\n]*static assert[^\n]*" diagnostic "${output}${errors}")
    message(STATUS "Against nlohmann json ${other_version} the compile said:\n${diagnostic}")
    if(result EQUAL 0)
        message(FATAL_ERROR "The catching program compiled against nlohmann json ${other_version}")
    endif()
    set(expected "nlohmann json headers of version ${other_version} are included, but oxel_processor_extension_data was built with nlohmann json 3.9.1")
    string(FIND "${diagnostic}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The compile against ${other_version} failed without saying\n${expected}\n:\n${output}${errors}")
    endif()

elseif(STEP STREQUAL "tool")
    oxel_installed_tool_reads(${PREFIX} "${HOST_LIBRARY_DIR}")

elseif(STEP STREQUAL "moved")
    # The prefix is installed in one place and used in another; a real host
    # is used from a copy elsewhere, since the one built against stays.
    set(first ${WORK}/first/prefix)
    set(moved ${WORK}/moved/prefix)
    file(REMOVE_RECURSE ${WORK})
    oxel_install(${first})
    file(MAKE_DIRECTORY ${WORK}/moved)
    file(RENAME ${first} ${moved})
    set(host_library_dir)
    set(names ${BUILD_DIR} ${first})
    if(NOT INSTRUMENTED)
        list(APPEND names ${SOURCE_DIR})
    endif()
    if(NOT HOST STREQUAL "stand-in")
        file(REAL_PATH "${HOST_LIBRARY_DIR}/.." host_drop)
        file(COPY ${host_drop}/ DESTINATION ${WORK}/moved/host)
        set(host_library_dir ${WORK}/moved/host/lib)
        list(APPEND names ${host_drop})
        if(HOST_ROOT)
            # The moved consumer takes the moved host from the environment,
            # the first consumer took it from -DOXEL_HOST_ROOT.
            set(HOST_ROOT ${WORK}/moved/host)
            set(HOST_ROOT_FROM_ENVIRONMENT ON)
        endif()
        if(HOST_PACKAGE_DIR)
            set(HOST_PACKAGE_DIR ${WORK}/moved/host/lib/cmake/oxel_api)
        endif()
    endif()
    # The search itself must find a path where a binary or a package file
    # holds it, and pass over a document's longer path that ends in it.
    set(planted ${WORK}/planted)
    file(MAKE_DIRECTORY ${planted})
    execute_process(COMMAND printf "\\177ELF\\0%s/lib\\0" "${BUILD_DIR}" OUTPUT_FILE ${planted}/binary)
    file(WRITE ${planted}/Targets.cmake "set_target_properties(t PROPERTIES INCLUDE \"x;${BUILD_DIR};y\")\n")
    file(WRITE ${planted}/module.pc "Cflags: -I${BUILD_DIR}/include\n")
    file(WRITE ${planted}/README.md "docs${BUILD_DIR}/x, ${BUILD_DIR}-old and `${BUILD_DIR}`\n")
    oxel_files_naming(found ${planted} "${BUILD_DIR}")
    list(TRANSFORM found REPLACE "^.*/" "")
    if(NOT found STREQUAL "Targets.cmake;binary;module.pc")
        message(FATAL_ERROR "The search for ${BUILD_DIR} in ${planted} found '${found}', "
                            "not Targets.cmake, binary and module.pc")
    endif()
    oxel_expect_no_path(${moved} ${names})

    # A consumer that names no host is told the ways to name one.
    if(NOT HOST STREQUAL "stand-in")
        execute_process(
            COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${WORK}/consumer-no-host -G ${GENERATOR}
                    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${moved}
                    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -Dnlohmann_json_DIR=${JSON_DIR}
            OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result
        )
        string(REGEX REPLACE "[ \n]+" " " said "${errors}")
        message(STATUS "Naming no host, the consumer's configure exited ${result} and said: ${said}")
        if(result EQUAL 0 OR NOT said MATCHES "-DOXEL_HOST_ROOT=<dir>.*-Doxel_api_DIR=<dir>.*CMAKE_PREFIX_PATH")
            message(FATAL_ERROR "Naming no host, the consumer's configure exited ${result} saying\n${errors}")
        endif()
    endif()

    # Without a word of where a real host is, the tool cannot start, and
    # the loader's message names the library it needs.
    if(NOT HOST STREQUAL "stand-in")
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${moved}/${BINDIR}/oxel-extension-data --version
            OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result
        )
        message(STATUS "Without the host's folder the moved tool exited ${result}: ${errors}")
        if(result EQUAL 0 OR NOT errors MATCHES "liboxel_api\\.so\\.[0-9]+")
            message(FATAL_ERROR "Without the host the moved tool exited ${result} saying: ${output}${errors}")
        endif()
    endif()
    oxel_run_environment(run "${host_library_dir}")
    execute_process(COMMAND ${run} ${moved}/${BINDIR}/oxel-extension-data --version
        OUTPUT_VARIABLE output RESULT_VARIABLE result)
    message(STATUS "The moved tool says:\n${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The moved tool exited with ${result}")
    endif()
    oxel_installed_tool_reads(${moved} "${host_library_dir}")
    set(EXPECTED_HOST ${HOST})
    oxel_consumer(${moved} ${WORK}/consumer-build "${host_library_dir}")

elseif(STEP STREQUAL "recipe")
    # The block between the SDK guide's markers, with its own folders replaced
    # by this test's; run in the source tree, as the README's reader does.
    file(READ ${SOURCE_DIR}/docs/sdk/README.md readme)
    string(REGEX MATCH "<!-- recipe ${RECIPE} -->\n\n(([ ][ ][ ][ ][^\n]*\n)+)" block "${readme}")
    if(NOT block)
        message(FATAL_ERROR "docs/sdk/README.md has no block after <!-- recipe ${RECIPE} -->")
    endif()
    set(script "\n${CMAKE_MATCH_1}")
    string(REPLACE "\n    " "\n" script "${script}")
    string(REPLACE "/opt/oxel" "${PREFIX}" script "${script}")
    string(REPLACE "/opt/host" "${HOST_ROOT}" script "${script}")
    file(REMOVE_RECURSE ${PREFIX})
    if(HOST_ROOT)
        # The host drop: this build's stand-in, installed as a vendor ships one.
        file(REMOVE_RECURSE ${HOST_ROOT})
        execute_process(
            COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${HOST_ROOT} --config ${CONFIG}
                    --component oxel_api_stand_in
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY
        )
    endif()
    file(WRITE ${WORK}/recipe-${RECIPE}.sh "set -euxo pipefail\n${script}")
    execute_process(COMMAND bash ${WORK}/recipe-${RECIPE}.sh
        WORKING_DIRECTORY ${SOURCE_DIR}
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    message(STATUS "The recipe ${RECIPE} ran:\n${errors}\nand printed\n${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The README's recipe ${RECIPE} failed (${result})")
    endif()
    set(host_library_dir)
    if(RECIPE STREQUAL "stand-in")
        set(EXPECTED_HOST stand-in)
        set(HOST stand-in)
        set(HOST_ROOT)
    else()
        set(EXPECTED_HOST root)
        set(HOST root)
        set(host_library_dir ${HOST_ROOT}/lib)
    endif()
    set(HOST_PACKAGE_DIR)
    oxel_installed_tool_reads(${PREFIX} "${host_library_dir}")
    oxel_consumer(${PREFIX} ${WORK}/consumer-${RECIPE} "${host_library_dir}")

elseif(STEP STREQUAL "version-requests")
    include(${CMAKE_CURRENT_LIST_DIR}/VersionRequests.cmake)

else()
    message(FATAL_ERROR "Unknown STEP '${STEP}'")
endif()
