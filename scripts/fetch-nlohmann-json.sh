#!/usr/bin/env bash
# Fetches nlohmann json 3.9.1, the version the host's modules are built
# against, into a folder of the project's own: Debian's previous release
# packages exactly that version as nlohmann-json3-dev 3.9.1-1, with its CMake
# package files. The package is only unpacked there, never installed, and the
# machine's apt sources stay as they are: apt runs with a configuration of its
# own (one source list naming the previous release's suite of the archive the
# machine already uses, and lists and caches of its own). apt checks the
# archive's signature and the package's checksum as for any install.
#
#   scripts/fetch-nlohmann-json.sh          prints the folder CMake finds
#
# Idempotent: a folder that already holds the package is left as it is.
# Environment: OXEL_DEPS_DIR (default <project>/.deps).
set -euo pipefail

package=nlohmann-json3-dev
version=3.9.1-1
suite=bullseye

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps=${OXEL_DEPS_DIR:-$root/.deps}
target=$deps/${package}_$version
marker=$target/usr/lib/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake

if [[ -f $marker ]] && grep -q 'set(PACKAGE_VERSION "3.9.1")' "$marker"; then
    echo "$target/usr"
    exit 0
fi

# The archive's address comes from the machine's own apt sources: the site
# that serves this release's main suite (not its security or update suites).
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
site=$(apt-get indextargets --format '$(SITE) $(RELEASE)' 'Created-By: Packages' 2>/dev/null |
    awk -v release="$codename" '$2 == release { print $1; exit }')
if [[ -z $site ]]; then
    echo "fetch-nlohmann-json: no apt source of this machine serves the suite '$codename'," \
        "so the archive holding $suite cannot be found" >&2
    exit 1
fi
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
options=""
[[ -f $keyring ]] && options="[signed-by=$keyring] "

work=$deps/apt
rm -rf "$work"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/download"
echo "deb ${options}${site} $suite main" >"$work/sources.list"
apt_options=(
    -o "Dir::Etc::SourceList=$work/sources.list"
    -o "Dir::Etc::SourceParts=$work/no-source-parts"
    -o "Dir::State::Lists=$work/lists"
    -o "Dir::Cache=$work/cache"
    -o "Dir::State::Status=/var/lib/dpkg/status"
    -o "APT::Sandbox::User=$(id -un)"
    -o "Debug::NoLocking=true"
    -qq
)
echo "fetch-nlohmann-json: $package $version from $site $suite" >&2
apt-get "${apt_options[@]}" update
(cd "$work/download" && apt-get "${apt_options[@]}" download "$package=$version")

rm -rf "$target.partial"
dpkg-deb -x "$work/download/${package}_${version}_all.deb" "$target.partial"
# Only the headers and the CMake package are used; the HTML reference is
# most of the package.
rm -rf "$target.partial/usr/share/doc"
rm -rf "$target" "$work"
mv "$target.partial" "$target"
echo "$target/usr"
