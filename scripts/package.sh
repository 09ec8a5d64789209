#!/usr/bin/env bash
# The SDK archives of a release, made and tried as a host team receives
# them:
#
#   build/sdk/oxel_processor_extension_data-<build version>-Linux-x86_64.tar.gz
#   build/sdk/oxel_processor_extension_data-<build version>-win64.zip
#   build/sdk/<archive>.sha256, one for each, and SHA256SUMS for both
#
# The build version is the release's, or names the commit of a later
# build (1.0.0+12.g20db1de, cmake/BuildVersion.cmake). Each archive is made
# by CPack from a release build (the presets release and windows, in
# build/package and build/windows-package) against a prebuilt host, the
# stand-in installed as a vendor ships a host by scripts/host-drop.sh
# (build/stand-in-host/drop, build/windows-stand-in-host/drop). Each archive is made a second time
# from a copy of the tree in another folder, and the two must be the same
# bytes. Then each archive is unpacked into a new temporary folder,
# beside a copy of the host drop, and checked
# (tests/package/CheckArchive.cmake: its file list, nothing of a host, no
# path of this machine); the consumer test's steps build
# tests/consumer/project against it and run it, and the SDK's tool
# (tests/consumer/InstalledPackage.cmake): on Linux, and for the zip in the
# Windows cross build under Wine. On Linux the SDK README's own blocks then
# build its example consumer from the unpacked archive, with CMake and with
# pkg-config alone (tests/package/SdkReadme.sh).
#
#   scripts/package.sh [linux] [windows]     (default: both; linux alone
#                                             installs no MinGW or Wine)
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
source scripts/host-drop.sh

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

# sdk_build <linux|windows> <tree>: the SDK archive of the source tree
# <tree>, built in <tree>/build/package (build/windows-package) against
# the host drop in that tree, then packed by CPack there.
sdk_build() {
    local kind=$1 tree=$2 arguments
    case $kind in
        linux) arguments=(--preset release -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON) ;;
        windows) arguments=(--preset windows -DCMAKE_BUILD_TYPE=Release -DOXEL_BUILD_TESTS=OFF) ;;
    esac
    local build=$tree/build/$(sdk_folder "$kind")
    rm -f "$build"/oxel_processor_extension_data-*.tar.gz "$build"/oxel_processor_extension_data-*.zip
    (cd "$tree" && cmake "${arguments[@]}" -B "$build" -DOXEL_HOST=root \
        -DOXEL_HOST_ROOT="$tree/build/$(host_folder "$kind")/drop" >/dev/null)
    cmake --build "$build" >/dev/null
    (cd "$build" && cpack >/dev/null)
}
sdk_folder() { if [[ $1 == windows ]]; then echo windows-package; else echo package; fi; }
host_folder() { if [[ $1 == windows ]]; then echo windows-stand-in-host; else echo stand-in-host; fi; }

# make_archive <linux|windows> <extension>: the host drop, then the
# archive, copied into build/sdk.
make_archive() {
    local kind=$1 extension=$2
    oxel_host_drop "$kind" >/dev/null
    sdk_build "$kind" "$root"
    cp "build/$(sdk_folder "$kind")"/oxel_processor_extension_data-*."$extension" "$sdk/"
}

# same_again <linux|windows> <archive>: makes the archive again from a copy
# of the tree (its git data and fetched dependencies with it, not its
# builds) in another folder, with a copy of the host drop, and fails unless
# the two archives are the same bytes.
same_again() {
    local kind=$1 archive=$2
    local copy=$work/elsewhere/oxel_processor_extension_data host
    host=$(host_folder "$kind")
    rm -rf "$copy"
    mkdir -p "$copy"
    tar -C "$root" --exclude=./build -cf - . | tar -C "$copy" -xf -
    mkdir -p "$copy/build/$host"
    cp -r "build/$host/drop" "$copy/build/$host/drop"
    sdk_build "$kind" "$copy"
    local again
    again=$copy/build/$(sdk_folder "$kind")/$(basename "$archive")
    if [[ ! -f $again ]]; then
        echo "package: the copy in $copy made no $(basename "$archive"):" >&2
        ls "$copy/build/$(sdk_folder "$kind")" >&2
        return 1
    fi
    echo "package: $(basename "$archive") made in two folders:"
    sha256sum "$archive" "$again" | sed 's/^/    /'
    if ! cmp -s "$archive" "$again"; then
        echo "package: the two differ; the files that differ:" >&2
        mkdir -p "$work/first" "$work/again"
        (cd "$work/first" && cmake -E tar xf "$archive")
        (cd "$work/again" && cmake -E tar xf "$again")
        diff -r "$work/first" "$work/again" >&2 || true
        return 1
    fi
    rm -rf "$copy"
}

# try_archive <archive> <linux|windows>: unpacks the archive and a copy of
# the host somewhere new, checks the archive, and runs the consumer test's
# own steps against it (tests/consumer): the consumer built and run, the
# tool on its sample.
try_archive() {
    local archive=$1 host preset windows=
    host=$(host_folder "$2")
    preset=$(sdk_folder "$2")
    if [[ $2 == windows ]]; then windows=windows; fi
    local place
    place=$(mktemp -d "$work/$(basename "$archive" | sed 's/\.\(tar\.gz\|zip\)$//').XXXX")
    cp -r "build/$host/drop" "$place/host"
    cmake -DARCHIVE="$archive" -DDESTINATION="$place/sdk" -DSOURCE_DIR="$root" \
        -DWINDOWS="${windows:+ON}" "-DFORBIDDEN=$root|$(realpath "build/$host/drop")" \
        -P tests/package/CheckArchive.cmake
    # The scan reads binaries too: the library's version text, which it
    # holds, must be found as a path would be. The archive is named by it.
    local version_text
    version_text="oxel_processor_extension_data $(basename "$archive" |
        sed -E 's/^oxel_processor_extension_data-(.*)-(Linux-x86_64\.tar\.gz|win64\.zip)$/\1/')"
    if cmake -DARCHIVE="$archive" -DDESTINATION="$place/scan" -DSOURCE_DIR="$root" -DWINDOWS="${windows:+ON}" \
        "-DFORBIDDEN=$version_text" -P tests/package/CheckArchive.cmake >"$place/scan.log" 2>&1 ||
        ! grep -qE "(lib/liboxel_processor_extension_data\.so\.[0-9.]+|bin/oxel_processor_extension_data\.dll) names $(
            sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$version_text")" \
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
    if [[ -z $windows ]]; then
        bash tests/package/SdkReadme.sh "$unpacked" "$place/host" "$place/readme"
    fi
    echo "package: $(basename "$archive"): the consumer builds and runs from $unpacked, and so does the tool"
}

for kind in "${kinds[@]}"; do
    case $kind in
        linux)
            make_archive linux tar.gz
            same_again linux "$(echo "$sdk"/*-Linux-x86_64.tar.gz)"
            ;;
        windows)
            make_archive windows zip
            same_again windows "$(echo "$sdk"/*-win64.zip)"
            ;;
    esac
done
# One checksum file for each archive, for a team that downloads one alone,
# and one for both.
(
    cd "$sdk"
    shopt -s nullglob
    for archive in *.tar.gz *.zip; do
        sha256sum -- "$archive" >"$archive.sha256"
        sha256sum -c "$archive.sha256"
    done
    sha256sum -- *.tar.gz *.zip >SHA256SUMS
    sha256sum -c SHA256SUMS
)
echo "package: $sdk holds"
(cd "$sdk" && ls -l | sed 1d | sed 's/^/    /')

status=0
for kind in "${kinds[@]}"; do
    case $kind in
        linux) try_archive "$sdk"/*-Linux-x86_64.tar.gz linux || status=1 ;;
        windows) try_archive "$sdk"/*-win64.zip windows || status=1 ;;
    esac
done
if [[ $status -eq 0 ]]; then
    echo "package: each archive unpacks, holds what it must, and builds and runs its consumer"
fi
exit "$status"
