#!/usr/bin/env bash
# The checks that keep the code and its guide as they are written: that the
# working guide names only paths, tests and identifiers the tree holds
# (scripts/check-docs.sh), clang-format's style (.clang-format) over every
# C++ file of the tree, and clang-tidy's checks (.clang-tidy) over the
# sources of src/, tools/ and host/, with the compile commands of a
# configure-only build in build/lint (its generated headers are made when
# it is configured, so nothing needs building).
#
#   scripts/lint.sh          check; exits non-zero on any finding
#   scripts/lint.sh --fix    rewrite every file in the style instead
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh core lint
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# The files are found without git, which a tree unpacked from an archive
# lacks; the folders that .gitignore keeps out of the tree are left out.
mapfile -t formatted < <(find . \( -path './build*' -o -path ./out -o -path ./.deps -o -path ./.git \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
[[ ${#formatted[@]} -gt 0 ]] || { echo "lint: no C++ files under $root" >&2; exit 1; }
if [[ ${1:-} == --fix ]]; then
    clang-format-14 -i "${formatted[@]}"
    exit 0
fi
# A stale guide is reported with the style's findings, not instead of them.
docs=0
bash scripts/check-docs.sh || docs=1
echo "lint: clang-format over ${#formatted[@]} files"
printf '%s\0' "${formatted[@]}" | xargs -0 -P "$jobs" -n 16 clang-format-14 --dry-run -Werror

CXX=clang++-14 cmake -S . -B build/lint -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DOXEL_BUILD_TESTS=OFF \
    -DOXEL_BUILD_BENCHMARKS=OFF -DOXEL_BUILD_TOOLS=ON -DOXEL_INSTALL=OFF >/dev/null
mapfile -t tidied < <(find src tools host -type f -name '*.cpp' | sort)
echo "lint: clang-tidy over ${#tidied[@]} files"
printf '%s\0' "${tidied[@]}" | xargs -0 -P "$jobs" -n 2 clang-tidy-14 -p build/lint --quiet
[[ $docs -eq 0 ]] || { echo "lint: the guide names what the tree does not hold (above)" >&2; exit 1; }
echo "lint: clean"
