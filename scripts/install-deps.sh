#!/usr/bin/env bash
# Installs the Debian packages a build needs, and only those that are
# missing, so that it is cheap to run before every build. The core group
# also fetches nlohmann json 3.9.1 into the project's own .deps folder (see
# fetch-nlohmann-json.sh): this release of Debian has another version, which
# core installs as well, for the test that a compile against it stops.
# Core also has git, which gives the build's version text its commit, and
# pkg-config, with which the package stage builds the SDK's example.
#   scripts/install-deps.sh [core] [fuzz] [windows] [bench] [abi] [lint]   (default: core)
set -euo pipefail

declare -A groups=(
    [core]="cmake make ninja-build g++ binutils git pkg-config libgtest-dev libgmock-dev googletest nlohmann-json3-dev libcli11-dev help2man"
    [bench]="libbenchmark-dev"
    [fuzz]="clang libclang-rt-14-dev"
    [windows]="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 wine zip"
    [abi]="abigail-tools"
    [lint]="clang-format-14 clang-tidy-14 clang-14"
)

wanted=()
fetch_json=false
for group in "${@:-core}"; do
    [[ $group == core ]] && fetch_json=true
    if [[ -z "${groups[$group]+set}" ]]; then
        echo "install-deps: unknown group '$group' (known: ${!groups[*]})" >&2
        exit 2
    fi
    read -r -a names <<<"${groups[$group]}"
    wanted+=("${names[@]}")
done

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "install-deps: installing ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
if $fetch_json; then
    bash "$(dirname "${BASH_SOURCE[0]}")/fetch-nlohmann-json.sh" >/dev/null
fi
