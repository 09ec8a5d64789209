#!/usr/bin/env bash
# Runs every test there is, on a fresh Debian machine as well as on a
# developer's: installs what is missing, then
#   1. the Linux build with the whole CTest suite (preset linux),
#   2. the same suite under AddressSanitizer/UBSan, and the concurrency
#      test under ThreadSanitizer (presets asan, tsan),
#   3. each fuzz target for a bounded time (OXEL_FUZZ_SECONDS, default 60),
#   4. the Windows DLL, cross-built with MinGW-w64, its suite under Wine,
#   5. the library against a prebuilt host instead of the stand-in, on Linux
#      and as a Windows DLL, with the tests that need no stand-in,
#   6. the library's ABI against the release baseline in abi/ (abi-check.sh),
#   7. the SDK archives for Linux and Windows, each unpacked elsewhere and
#      built against by a consumer, on Linux and under Wine (package.sh),
#   8. the style and static checks, clang-format and clang-tidy (lint.sh).
# Every stage runs even when an earlier one failed; the exit status is
# non-zero if any did. OXEL_WERROR=ON (the default) turns warnings into
# errors. Parallel jobs: CMAKE_BUILD_PARALLEL_LEVEL (default: Ninja's, every
# core) and CTEST_PARALLEL_LEVEL (default: the machine's cores).
#   scripts/test-all.sh [linux] [sanitize] [fuzz] [windows] [prebuilt-host] [abi] [package] [lint]
#                                                               (default: all)
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
export OXEL_WERROR=${OXEL_WERROR:-ON} CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
export OXEL_FUZZ_SECONDS=${OXEL_FUZZ_SECONDS:-60}

stage_linux() {
    bash scripts/install-deps.sh core bench && cmake --workflow --preset linux
}
stage_sanitize() { bash scripts/sanitize.sh; }
stage_fuzz() { bash scripts/fuzz.sh "$OXEL_FUZZ_SECONDS"; }
stage_windows() { bash scripts/windows.sh; }
stage_prebuilt-host() { bash scripts/prebuilt-host.sh; }
stage_abi() { bash scripts/abi-check.sh; }
stage_package() { bash scripts/package.sh; }
stage_lint() { bash scripts/lint.sh; }

stages=("$@")
[[ ${#stages[@]} -eq 0 ]] && stages=(linux sanitize fuzz windows prebuilt-host abi package lint)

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
