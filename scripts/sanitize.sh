#!/usr/bin/env bash
# Sanitizer builds anyone can run.
#
#   scripts/sanitize.sh [address] [thread]      (default: both)
#
# address: GCC with AddressSanitizer (leak detection on) and
#   UndefinedBehaviorSanitizer, float-cast-overflow added since GCC leaves it
#   out of "undefined", every finding fatal; builds everything and runs the
#   whole CTest suite.
# thread: GCC with ThreadSanitizer; builds and runs the concurrency test.
#
# Build folders go under OXEL_SANITIZE_BUILD_DIR (default build/sanitize),
# one per sanitizer. Exits non-zero on any failure or sanitizer report.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
base=${OXEL_SANITIZE_BUILD_DIR:-$root/build/sanitize}
jobs=$(nproc)
bash "$root/scripts/install-deps.sh" core

configure() {
    local build=$1 flags=$2
    shift 2
    cmake -S "$root" -B "$build" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=g++ \
        -DCMAKE_CXX_FLAGS="$flags -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" \
        -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
        -DOXEL_WERROR=ON "$@" >/dev/null
}

run_address() {
    local build=$base/address
    local flags="-fsanitize=address,undefined -fsanitize=float-cast-overflow -fno-sanitize-recover=all"
    echo "sanitize: AddressSanitizer and UndefinedBehaviorSanitizer, whole suite, in $build"
    configure "$build" "$flags"
    cmake --build "$build" -j "$jobs"
    local asan=detect_leaks=1:check_initialization_order=1:strict_init_order=1
    asan+=:detect_stack_use_after_return=1:abort_on_error=1
    ASAN_OPTIONS=$asan UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$build" -j "$jobs" --output-on-failure
}

run_thread() {
    local build=$base/thread
    echo "sanitize: ThreadSanitizer, concurrency test, in $build"
    configure "$build" "-fsanitize=thread" -DOXEL_BUILD_BENCHMARKS=OFF -DOXEL_BUILD_TOOLS=OFF
    cmake --build "$build" -j "$jobs" --target reliability_concurrency
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$build/bin/reliability_concurrency"
}

for kind in "${@:-address thread}"; do
    for one in $kind; do
        case $one in
            address) run_address ;;
            thread) run_thread ;;
            *) echo "sanitize: unknown kind '$one' (known: address thread)" >&2; exit 2 ;;
        esac
    done
done
echo "sanitize: clean"
