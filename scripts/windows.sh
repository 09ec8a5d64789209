#!/usr/bin/env bash
# The Windows x86-64 DLL in one command: installs what is missing, cross-builds
# the whole project with MinGW-w64 (preset windows), checks the DLL's export
# table, and runs every test program under Wine, headless. Exits non-zero on
# any failure.
#   scripts/windows.sh [build-folder]     (default: build/windows, the preset's)
# OXEL_WERROR=OFF builds without -Werror (default ON).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh core windows
source scripts/wine-session.sh
export OXEL_WERROR=${OXEL_WERROR:-ON} CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# The tests run below, under one Wine session and with a second try for a
# program that hangs while its tests are listed, which a workflow's test
# step would not give them.
build=$(realpath -m "${1:-build/windows}")
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build"
oxel_wine_session "$build"

dll="$build/bin/oxel_processor_extension_data.dll"
echo "windows: $(basename "$dll") is $(stat -c %s "$dll") bytes and imports" \
    "$(x86_64-w64-mingw32-objdump -p "$dll" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"

# What field support reads from the file: the version text and resource.
echo "windows: strings $(basename "$dll") | grep oxel_processor_extension_data"
strings "$dll" | grep '^oxel_processor_extension_data [0-9]' | sed 's/^/    /'
echo "windows: its version resource's texts (strings -el, UTF-16)"
strings -el "$dll" | grep -A1 -E '^(FileVersion|ProductVersion|ProductName|OriginalFilename|LegalCopyright)$' |
    grep -v '^--$' | paste - - | sed 's/^/    /'

oxel_windows_tests "$build"
