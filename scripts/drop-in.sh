#!/usr/bin/env bash
# A processor built against an earlier release, run with this tree's
# library in the place of that release's own: what a patch or minor release
# promises a host team, who swap the library without rebuilding.
#
#   scripts/drop-in.sh <commit of the earlier release> [<work folder>]
#
# In a clone of its own at that commit, the earlier release's own
# scripts/package.sh makes its Linux SDK archive and host drop. The archive
# is unpacked, and that tree's consumer (tests/consumer/project: a record of
# each kind written and read back, and the writer's error caught by type)
# is built against it and run. Then this tree's library, from this tree's
# Linux SDK archive (made now by scripts/package.sh linux, so that it is
# this commit's), takes the place of the unpacked one's, and the same
# programs run again, unchanged: they must print what they printed.
#
# The work folder (default build/drop-in) keeps both SDKs and the programs.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
[[ $# -ge 1 ]] || { echo "usage: scripts/drop-in.sh <commit> [<work folder>]" >&2; exit 2; }
earlier=$(git rev-parse --short=7 "$1^{commit}")
work=$(realpath -m "${2:-build/drop-in}")

bash scripts/install-deps.sh core
json_dir=$(bash scripts/fetch-nlohmann-json.sh)/lib/cmake/nlohmann_json

bash scripts/package.sh linux >/dev/null
ours=$(echo "$root"/build/sdk/oxel_processor_extension_data-*-Linux-x86_64.tar.gz)

rm -rf "$work"
mkdir -p "$work"
git clone --quiet "$root" "$work/earlier-tree"
git -C "$work/earlier-tree" checkout --quiet "$earlier"
(cd "$work/earlier-tree" && bash scripts/package.sh linux >"$work/earlier-package.log" 2>&1) || {
    echo "drop-in: the SDK of $earlier could not be made ($work/earlier-package.log)" >&2
    exit 1
}
earlier_archive=$(echo "$work"/earlier-tree/build/sdk/*-Linux-x86_64.tar.gz)
tar xzf "$earlier_archive" -C "$work"
sdk=$work/$(basename "$earlier_archive" .tar.gz)
host=$work/host
cp -a "$work/earlier-tree/build/stand-in-host/drop" "$host"

cmake -S "$work/earlier-tree/tests/consumer/project" -B "$work/consumer" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$sdk" -DOXEL_HOST_ROOT="$host" -Dnlohmann_json_DIR="$json_dir" >/dev/null
cmake --build "$work/consumer" >/dev/null

# run <label>: both programs, against whichever library the SDK's lib/ holds.
run() {
    local library
    library=$(readlink -f "$sdk/lib/liboxel_processor_extension_data.so.1")
    echo "== $1: $(basename "$library"), $(strings "$library" | grep -m1 '^oxel_processor_extension_data [0-9]')"
    env LD_LIBRARY_PATH="$host/lib" "$work/consumer/bin/oxel_consumer"
    env LD_LIBRARY_PATH="$host/lib" "$work/consumer/bin/oxel_consumer_json_error"
}
run "built against $earlier's SDK, with its library" | tee "$work/earlier.txt"

# Our library in its place, as an installer puts it: the file, and the
# SONAME's link to it.
mkdir -p "$work/ours"
tar xzf "$ours" -C "$work/ours"
rm -f "$sdk"/lib/liboxel_processor_extension_data.so.1*
cp -a "$work"/ours/*/lib/liboxel_processor_extension_data.so.1.* "$sdk/lib/"
ln -s "$(basename "$work"/ours/*/lib/liboxel_processor_extension_data.so.1.*)" \
    "$sdk/lib/liboxel_processor_extension_data.so.1"
run "the same programs, with $(basename "$ours" -Linux-x86_64.tar.gz)'s library in its place" | tee "$work/ours.txt"

if diff <(tail -n +2 "$work/earlier.txt") <(tail -n +2 "$work/ours.txt"); then
    echo "drop-in: the programs built against $earlier print the same with this tree's library"
else
    echo "drop-in: the programs built against $earlier print otherwise with this tree's library" >&2
    exit 1
fi
