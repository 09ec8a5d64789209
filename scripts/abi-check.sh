#!/usr/bin/env bash
# The library's binary interface against the release baseline in abi/:
# builds the library with debug information (preset abi), installs it,
# dumps the ABI of the installed library with libabigail's abidw, limited to
# the installed public headers, and compares it with abidiff. Any change,
# an added interface as much as a changed one, fails with abidiff's report.
# Also shows that the check can fail (a copy of the baseline with one
# class's size changed) and that the dump does not depend on where the
# build folder lies (a second build in a temporary folder dumps the same
# text, byte for byte).
#
#   scripts/abi-check.sh                   check (what CI runs)
#   scripts/abi-check.sh --new-baseline    a release with an intended change:
#                                          print what changed, then write the
#                                          dump as the new baseline
#
# The dump goes to build/abi/abi/. OXEL_WERROR=OFF builds without -Werror.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
export OXEL_WERROR=${OXEL_WERROR:-ON}

new_baseline=false
case ${1:-} in
    "") ;;
    --new-baseline) new_baseline=true ;;
    *) echo "abi-check: unknown argument '$1' (known: --new-baseline)" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh core abi

# dump <build-folder> <output>: installs the build into a prefix of its own
# and dumps the installed library. Paths are left out (no corpus or
# compilation folder, file names only in locations), and types that no
# public header defines are dropped, among them the host's, which are the
# host's interface rather than ours.
dump() {
    local build=$1 output=$2
    rm -rf "$build/abi-prefix"
    cmake --install "$build" --prefix "$build/abi-prefix" >/dev/null
    abidw --headers-dir "$build/abi-prefix/include/oxel" \
        --exported-interfaces-only --drop-private-types \
        --no-corpus-path --no-comp-dir-path --short-locs \
        --out-file "$output" "$build/abi-prefix/lib/$library"
}

# build <folder>: the preset abi in <folder>. GCC orders the debug
# information by the names it gives the folders, which the build fixes
# (ProjectSettings.cmake), so the dump's text does not depend on where the
# trees lie.
build() {
    local folder=$1
    cmake --preset abi -B "$folder" >/dev/null
    cmake --build "$folder"
}

build "$root/build/abi"
# One baseline per SONAME, which changes with the major version only.
major=$(sed -n 's/^CMAKE_PROJECT_VERSION_MAJOR:STATIC=//p' build/abi/CMakeCache.txt)
library=liboxel_processor_extension_data.so.$major
baseline=abi/$library.abi
if ! $new_baseline && [[ ! -f $baseline ]]; then
    echo "abi-check: no baseline $baseline for the SONAME $library: a new major version" \
        "takes one with --new-baseline (CONTRIBUTING.md)" >&2
    exit 1
fi
mkdir -p build/abi/abi
current=build/abi/abi/$library.abi
dump build/abi "$current"
echo "abi-check: $current, $(wc -l <"$current") lines"

status=0

# The same sources built elsewhere must dump the same text, or a baseline
# taken on one machine would not hold on another.
elsewhere=$(mktemp -d "${TMPDIR:-/tmp}/oxel-abi.XXXXXX")
trap 'rm -rf "$elsewhere"' EXIT
build "$elsewhere/build" >/dev/null
dump "$elsewhere/build" "$elsewhere/$library.abi"
if diff -u "$current" "$elsewhere/$library.abi" >build/abi/abi/elsewhere.diff; then
    echo "abi-check: a build in $elsewhere dumps the same text"
else
    echo "abi-check: a build in $elsewhere dumps another text:" >&2
    cat build/abi/abi/elsewhere.diff >&2
    status=1
fi

if $new_baseline; then
    if [[ -f $baseline ]]; then
        echo "abi-check: what changes against the old baseline:"
        abidiff "$baseline" "$current" || true
    fi
    cp "$current" "$baseline"
    echo "abi-check: wrote $baseline; commit it with the version and the CHANGELOG (CONTRIBUTING.md)"
fi

# The check itself must be able to fail.
if cmake -DABIDIFF="$(command -v abidiff)" -DBASELINE="$baseline" -DWORK=build/abi/abi \
    -P tests/abi/ChangedBaselineFails.cmake; then
    echo "abi-check: a baseline with one class's size changed fails the check, as it must"
else
    status=1
fi
$new_baseline && exit "$status"

set +e
abidiff "$baseline" "$current" >build/abi/abi/abidiff.txt 2>&1
diff_status=$?
set -e
if [[ $diff_status -eq 0 ]]; then
    echo "abi-check: the ABI is the baseline's ($baseline)"
else
    # abidiff's status is a bit set: 1 error, 2 usage, 4 change, 8 incompatible change.
    echo "abi-check: the ABI differs from $baseline (abidiff status $diff_status):" >&2
    cat build/abi/abi/abidiff.txt >&2
    echo "abi-check: an intended change takes a new baseline, see CONTRIBUTING.md" >&2
    status=1
fi
exit "$status"
