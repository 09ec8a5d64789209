#!/usr/bin/env bash
# Sanitizer builds anyone can run, as the presets asan and tsan.
#
#   scripts/sanitize.sh [address] [thread]      (default: both)
#
# address (build/asan): GCC with AddressSanitizer (leak detection on) and
#   UndefinedBehaviorSanitizer, float-cast-overflow added since GCC leaves it
#   out of "undefined", every finding fatal; builds everything and runs the
#   whole CTest suite.
# thread (build/tsan): GCC with ThreadSanitizer; builds and runs the
#   concurrency test.
#
# Both build with warnings as errors unless OXEL_WERROR=OFF. Exits non-zero
# on any failure or sanitizer report.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh core
export OXEL_WERROR=${OXEL_WERROR:-ON} CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

for kind in "${@:-address thread}"; do
    for one in $kind; do
        case $one in
            address)
                echo "sanitize: AddressSanitizer and UndefinedBehaviorSanitizer, whole suite, in build/asan"
                cmake --workflow --preset asan
                ;;
            thread)
                echo "sanitize: ThreadSanitizer, concurrency test, in build/tsan"
                cmake --workflow --preset tsan
                ;;
            *) echo "sanitize: unknown kind '$one' (known: address thread)" >&2; exit 2 ;;
        esac
    done
done
echo "sanitize: clean"
