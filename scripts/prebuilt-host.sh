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
# linux: presets stand-in-host, prebuilt-host (build/stand-in-host/drop,
#   build/prebuilt-host) and prebuilt-host-package (the same drop found as
#   the CMake package oxel_api); prints how the installed library names the
#   host and where the loader finds it, and the version texts.
# windows: presets windows-stand-in-host and windows-prebuilt-host, a
#   prebuilt oxel_api.dll, the tests under Wine.
# OXEL_WERROR=OFF builds without -Werror (default ON). Exits non-zero on any
# failure.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
source scripts/wine-session.sh
export OXEL_WERROR=${OXEL_WERROR:-ON} CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# drop <preset>: builds the stand-in and installs it into the preset's drop.
drop() {
    cmake --workflow --preset "$1"
    rm -rf "build/$1/drop"
    cmake --install "build/$1" --component oxel_api_stand_in >/dev/null
    echo "prebuilt-host: the host drop build/$1/drop holds"
    (cd "build/$1/drop" && find . -type f | sort | sed 's/^/    /')
}

run_linux() {
    bash scripts/install-deps.sh core
    drop stand-in-host
    local status=0
    cmake --workflow --preset prebuilt-host || status=1
    local library=build/prebuilt-host/tests/consumer/prefix/lib/liboxel_processor_extension_data.so
    echo "prebuilt-host: the installed library's dynamic section (it names the host by its SONAME alone)"
    objdump -p "$library" | grep -E 'NEEDED|SONAME|RUNPATH|RPATH' || status=1
    echo "prebuilt-host: ldd of the installed library, the host's folder given to the loader"
    LD_LIBRARY_PATH=$root/build/stand-in-host/drop/lib ldd "$library" || status=1
    echo "prebuilt-host: strings of the installed library and tool"
    strings "$library" | grep '^oxel_processor_extension_data [0-9]' || status=1
    strings build/prebuilt-host/tests/consumer/prefix/bin/oxel-extension-data | grep '^oxel_processor_extension_data [0-9]' || status=1
    cmake --workflow --preset prebuilt-host-package || status=1
    return "$status"
}

run_windows() {
    bash scripts/install-deps.sh core windows
    drop windows-stand-in-host
    # The tests run under one Wine session, as in windows.sh.
    cmake --preset windows-prebuilt-host >/dev/null
    cmake --build --preset windows-prebuilt-host
    oxel_wine_session "$root/build/windows-prebuilt-host"
    local status=0
    oxel_wine_ctest --preset windows-prebuilt-host-exports || status=1
    oxel_wine_ctest --preset windows-prebuilt-host || status=1
    return "$status"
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
