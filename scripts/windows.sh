#!/usr/bin/env bash
# The Windows x86-64 DLL in one command: installs what is missing, cross-builds
# the whole project with MinGW-w64, checks the DLL's export table, and runs
# every test program under Wine, headless. Exits non-zero on any failure.
#   scripts/windows.sh [build-folder]     (default: build/windows)
# OXEL_WERROR=OFF builds without -Werror (default ON).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build=$(realpath -m "${1:-build/windows}")
jobs=$(nproc)

bash scripts/install-deps.sh core windows

# Google Benchmark has no Windows build among Debian's packages, and
# benchmarks are measured natively anyway.
cmake -S . -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOXEL_WERROR="${OXEL_WERROR:-ON}" \
    -DOXEL_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$jobs"

# A Wine prefix of the build's own, without a display and without the
# offers to install .NET and HTML engines that nothing here uses.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Stops the prefix's server, which Wine leaves running for a few seconds
# after its last program, so that nothing outlives this script.
trap 'wineserver -k 2>/dev/null || true' EXIT
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "windows: creating the Wine prefix $WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    wineserver -w
fi
# One server for the whole run: left to itself it exits a few seconds after
# its last program, and a program that starts while it is going away dies
# with "recvmsg: Connection reset by peer" before it runs at all. A server
# already running for this prefix (it refuses a second) serves as well.
wineserver -p || true
# Wine's own background programs start with the first program and live as
# long as the server; started here, their output goes nowhere. Started by a
# test, they would hold that test's output open and ctest would wait for it.
wine cmd.exe /c exit </dev/null >/dev/null 2>&1

dll="$build/bin/oxel_processor_extension_data.dll"
echo "windows: $(basename "$dll") is $(stat -c %s "$dll") bytes and imports" \
    "$(x86_64-w64-mingw32-objdump -p "$dll" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"

status=0
echo "windows: the export table"
ctest --test-dir "$build" -R '^ExportTable\.' --no-tests=error --output-on-failure || status=1
echo "windows: every test program under Wine"
# Under load Wine still now and then fails to start a program at all (no
# output, a hundredth of a second), so a failed test gets one more run; its
# first failure stays in the log, and a test that fails twice fails the stage.
ctest --test-dir "$build" -E '^ExportTable\.' --no-tests=error -j "$jobs" --output-on-failure \
    --repeat until-pass:2 || status=1
exit "$status"
