#!/usr/bin/env bash
# The SDK archives of a release, made and tried as a host team receives
# them:
#
#   build/sdk/oxel_processor_extension_data-<version>-Linux-x86_64.tar.gz
#   build/sdk/oxel_processor_extension_data-<version>-win64.zip
#   build/sdk/SHA256SUMS
#
# Each archive is made by CPack (presets package and windows-package)
# against a prebuilt host, the stand-in installed as a vendor ships a host
# (build/stand-in-host/drop, build/windows-stand-in-host/drop). Then each is
# unpacked into a new temporary folder, beside a copy of the host drop, and
# checked (tests/package/CheckArchive.cmake: its file list, nothing of a
# host, no path of this machine), and the consumer test's steps build
# tests/consumer/project against it and run it, and the SDK's tool
# (tests/consumer/InstalledPackage.cmake): on Linux, and for the zip in the
# Windows cross build under Wine.
#
#   scripts/package.sh [linux] [windows]     (default: both)
#
# OXEL_WERROR=OFF builds without -Werror (default ON). Exits non-zero on any
# failure.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
export OXEL_WERROR=${OXEL_WERROR:-ON}

kinds=("${@:-linux windows}")
read -r -a kinds <<<"${kinds[*]}"
deps=(core)
for kind in "${kinds[@]}"; do
    case $kind in
        linux) ;;
        windows) deps+=(windows) ;;
        *) echo "package: unknown kind '$kind' (known: linux windows)" >&2; exit 2 ;;
    esac
done
bash scripts/install-deps.sh "${deps[@]}"
source scripts/wine-session.sh

sdk=$root/build/sdk
rm -rf "$sdk"
mkdir -p "$sdk"
work=$(mktemp -d "${TMPDIR:-/tmp}/oxel-sdk.XXXXXX")
# Set again after the Wine session's own, which stops its server.
cleanup() {
    rm -rf "$work"
    if [[ -n ${WINEPREFIX:-} ]]; then wineserver -k 2>/dev/null || true; fi
}
trap cleanup EXIT

# cache <build> <variable>: a value from the build's CMake cache.
cache() { sed -n "s|^$2:[A-Z]*=||p" "$1/CMakeCache.txt"; }

# make_archive <host-preset> <package-preset> <extension>: the host drop,
# then the archive, copied into build/sdk.
make_archive() {
    local host=$1 preset=$2 extension=$3
    cmake --workflow --preset "$host" >/dev/null
    rm -rf "build/$host/drop"
    cmake --install "build/$host" --component oxel_api_stand_in >/dev/null
    rm -f "build/$preset"/*."$extension"
    cmake --workflow --preset "$preset" >/dev/null
    cp "build/$preset"/oxel_processor_extension_data-*."$extension" "$sdk/"
}

# try_archive <archive> <host-preset> <package-preset> [windows]: unpacks
# the archive and a copy of the host somewhere new, checks the archive, and
# runs the consumer test's own steps against it (tests/consumer): the
# consumer built and run, the tool on its sample.
try_archive() {
    local archive=$1 host=$2 preset=$3 windows=${4:-}
    local place
    place=$(mktemp -d "$work/$(basename "$archive" | sed 's/\.\(tar\.gz\|zip\)$//').XXXX")
    cp -r "build/$host/drop" "$place/host"
    cmake -DARCHIVE="$archive" -DDESTINATION="$place/sdk" -DSOURCE_DIR="$root" \
        -DWINDOWS="${windows:+ON}" "-DFORBIDDEN=$root|$(realpath "build/$host/drop")" \
        -P tests/package/CheckArchive.cmake
    # The scan reads binaries too: the library's version text, which it
    # holds, must be found as a path would be.
    local version_text
    version_text="oxel_processor_extension_data $(cache "build/$preset" CMAKE_PROJECT_VERSION)"
    if cmake -DARCHIVE="$archive" -DDESTINATION="$place/scan" -DSOURCE_DIR="$root" -DWINDOWS="${windows:+ON}" \
        "-DFORBIDDEN=$version_text" -P tests/package/CheckArchive.cmake >"$place/scan.log" 2>&1 ||
        ! grep -qE "(lib/liboxel_processor_extension_data\.so\.[0-9.]+|bin/oxel_processor_extension_data\.dll) names $version_text" \
            "$place/scan.log"; then
        echo "package: the check of $(basename "$archive") did not find the text '$version_text' in it" >&2
        return 1
    fi
    rm -rf "$place/scan"
    local unpacked
    unpacked=$(echo "$place"/sdk/*)
    local platform=(-DWINDOWS=OFF -DHOST_LIBRARY_DIR="$place/host/lib")
    if [[ -n $windows ]]; then
        oxel_wine_session "$root/build/$preset"
        trap cleanup EXIT
        platform=(-DWINDOWS=ON -DEXE_SUFFIX=.exe -DEMULATOR=wine -DHOST_LIBRARY_DIR="$place/host/bin"
            -DTOOLCHAIN_FILE="$(cache "build/$preset" CMAKE_TOOLCHAIN_FILE)")
    fi
    local step
    for step in consumer tool; do
        cmake -DSTEP=$step -DPREFIX="$unpacked" -DHOST=root -DHOST_ROOT="$place/host" "${platform[@]}" \
            -DCONFIG=Release -DGENERATOR=Ninja -DCXX_COMPILER="$(cache "build/$preset" CMAKE_CXX_COMPILER)" \
            -DCONSUMER_SOURCE="$root/tests/consumer/project" -DCONSUMER_BUILD="$place/consumer" \
            -DJSON_DIR="$(cache "build/$preset" nlohmann_json_DIR)" -DVERSION="$(cache "build/$preset" CMAKE_PROJECT_VERSION)" \
            -DLIBDIR=lib -DBINDIR=bin -DDOCDIR=share/doc/oxel_processor_extension_data \
            -P tests/consumer/InstalledPackage.cmake
    done
    echo "package: $(basename "$archive"): the consumer builds and runs from $unpacked, and so does the tool"
}

for kind in "${kinds[@]}"; do
    case $kind in
        linux) make_archive stand-in-host package tar.gz ;;
        windows) make_archive windows-stand-in-host windows-package zip ;;
    esac
done
(cd "$sdk" && shopt -s nullglob && sha256sum -- *.tar.gz *.zip >SHA256SUMS && sha256sum -c SHA256SUMS)
echo "package: $sdk holds"
(cd "$sdk" && ls -l | sed 1d | sed 's/^/    /')

status=0
for kind in "${kinds[@]}"; do
    case $kind in
        linux) try_archive "$sdk"/*-Linux-x86_64.tar.gz stand-in-host package || status=1 ;;
        windows) try_archive "$sdk"/*-win64.zip windows-stand-in-host windows-package windows || status=1 ;;
    esac
done
if [[ $status -eq 0 ]]; then
    echo "package: each archive unpacks, holds what it must, and builds and runs its consumer"
fi
exit "$status"
