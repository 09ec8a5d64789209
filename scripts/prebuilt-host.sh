#!/usr/bin/env bash
# The library built against a prebuilt host, as a host team builds it: the
# stand-in is built alone and installed as a vendor ships a host (headers
# and shared library in a drop folder of their own, no test controls), then
# the project is built against that drop with -DOXEL_HOST_ROOT and runs the
# tests that need no stand-in (the contract tests, the installed package
# among them, whose prefix must hold nothing of the host and name no folder
# of this machine, and which is moved with a copy of the host and used
# there).
#
#   scripts/prebuilt-host.sh [linux] [windows]     (default: both)
#
# The drop is made by scripts/host-drop.sh. The builds take the presets
# everyone uses, in folders of their own, with the host named on the
# command line or in the environment:
# linux: the preset linux against build/stand-in-host/drop, named by the
#   environment's OXEL_HOST_ROOT (build/prebuilt-host), then the same drop
#   found as the CMake package oxel_api, -DOXEL_HOST=package -Doxel_api_DIR
#   (build/prebuilt-host-package); prints how the installed library names
#   the host and where the loader finds it, and the version texts.
# windows: the preset windows against build/windows-stand-in-host/drop,
#   -DOXEL_HOST_ROOT (build/windows-prebuilt-host), a prebuilt
#   oxel_api.dll, the tests under Wine.
# OXEL_WERROR=OFF builds without -Werror (default ON). Exits non-zero on any
# failure.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
source scripts/wine-session.sh
source scripts/host-drop.sh
export OXEL_WERROR=${OXEL_WERROR:-ON} CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# drop <linux|windows>: the stand-in installed as a host drop, listed.
drop() {
    oxel_host_drop "$1"
    echo "prebuilt-host: the host drop ${oxel_host_drop_dir#"$root/"} holds"
    (cd "$oxel_host_drop_dir" && find . -type f | sort | sed 's/^/    /')
}

# build_and_test <build>: a configured build built and its tests run. Not
# by a test preset, which runs the tests of its own folder whatever folder
# ctest is given.
build_and_test() {
    cmake --build "$1" && ctest --test-dir "$1" --output-on-failure --no-tests=error
}

run_linux() {
    bash scripts/install-deps.sh core
    drop linux
    local status=0
    # The host from the environment, as a workflow preset would take it;
    # the tests run without it, each naming its own.
    { OXEL_HOST_ROOT=$oxel_host_drop_dir cmake --preset linux -B build/prebuilt-host -DOXEL_BUILD_BENCHMARKS=OFF &&
        build_and_test build/prebuilt-host; } || status=1
    local library=build/prebuilt-host/tests/consumer/prefix/lib/liboxel_processor_extension_data.so
    echo "prebuilt-host: the installed library's dynamic section (it names the host by its SONAME alone)"
    objdump -p "$library" | grep -E 'NEEDED|SONAME|RUNPATH|RPATH' || status=1
    echo "prebuilt-host: ldd of the installed library, the host's folder given to the loader"
    LD_LIBRARY_PATH=$oxel_host_drop_dir/lib ldd "$library" || status=1
    echo "prebuilt-host: strings of the installed library and tool"
    strings "$library" | grep '^oxel_processor_extension_data [0-9]' || status=1
    strings build/prebuilt-host/tests/consumer/prefix/bin/oxel-extension-data | grep '^oxel_processor_extension_data [0-9]' || status=1
    { cmake --preset linux -B build/prebuilt-host-package -DOXEL_BUILD_BENCHMARKS=OFF \
        -DOXEL_HOST=package -Doxel_api_DIR="$oxel_host_drop_dir/lib/cmake/oxel_api" &&
        build_and_test build/prebuilt-host-package; } || status=1
    return "$status"
}

run_windows() {
    bash scripts/install-deps.sh core windows
    drop windows
    local build=$root/build/windows-prebuilt-host
    # The tests run under one Wine session, as in windows.sh.
    cmake --preset windows -B "$build" -DOXEL_HOST_ROOT="$oxel_host_drop_dir" >/dev/null
    cmake --build "$build"
    oxel_wine_session "$build"
    oxel_windows_tests "$build"
}

for kind in "${@:-linux windows}"; do
    for one in $kind; do
        case $one in
            linux) run_linux ;;
            windows) run_windows ;;
            *) echo "prebuilt-host: unknown kind '$one' (known: linux windows)" >&2; exit 2 ;;
        esac
    done
done
