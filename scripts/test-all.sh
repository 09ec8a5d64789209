#!/usr/bin/env bash
# Runs every test there is, on a fresh Debian machine as well as on a
# developer's: installs what is missing, then
#   1. the Linux build with the whole CTest suite,
#   2. the same suite under AddressSanitizer/UBSan, and the concurrency
#      test under ThreadSanitizer,
#   3. each fuzz target for a bounded time (OXEL_FUZZ_SECONDS, default 60),
#   4. the Windows DLL, cross-built with MinGW-w64, its suite under Wine.
# Every stage runs even when an earlier one failed; the exit status is
# non-zero if any did. OXEL_WERROR=ON (the default) turns warnings into errors.
#   scripts/test-all.sh [linux] [sanitize] [fuzz] [windows]   (default: all)
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc)
export OXEL_WERROR=${OXEL_WERROR:-ON}
export OXEL_FUZZ_SECONDS=${OXEL_FUZZ_SECONDS:-60}

stage_linux() {
    bash scripts/install-deps.sh core bench &&
        cmake -S . -B build/linux -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOXEL_WERROR="$OXEL_WERROR" &&
        cmake --build build/linux -j "$jobs" &&
        ctest --test-dir build/linux -j "$jobs" --output-on-failure
}
stage_sanitize() { bash scripts/sanitize.sh; }
stage_fuzz() { bash scripts/fuzz.sh "$OXEL_FUZZ_SECONDS"; }
stage_windows() { bash scripts/windows.sh; }

stages=("$@")
[[ ${#stages[@]} -eq 0 ]] && stages=(linux sanitize fuzz windows)

failed=()
for stage in "${stages[@]}"; do
    if ! declare -F "stage_$stage" >/dev/null; then
        echo "test-all: unknown stage '$stage'" >&2
        exit 2
    fi
    echo "=== test-all: $stage"
    start=$SECONDS
    if "stage_$stage"; then
        echo "=== test-all: $stage passed in $((SECONDS - start)) s"
    else
        echo "=== test-all: $stage FAILED after $((SECONDS - start)) s"
        failed+=("$stage")
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "=== test-all: failed stages: ${failed[*]}"
    exit 1
fi
echo "=== test-all: every stage passed"
