#!/usr/bin/env bash
# The library built against a prebuilt host, as a host team builds it: the
# stand-in installed as a vendor ships a host (scripts/host-drop.sh), then
# the presets linux and windows in folders of their own, with the host
# named by OXEL_HOST_ROOT (build/prebuilt-host, build/windows-prebuilt-host)
# and, on Linux, found as the CMake package oxel_api
# (build/prebuilt-host-package), each running the tests that need no
# stand-in. Exits non-zero on any failure.
#   scripts/prebuilt-host.sh [linux] [windows]     (default: both)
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
