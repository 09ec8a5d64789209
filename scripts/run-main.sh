#!/usr/bin/env bash
# The library's main job for a person, from a fresh Debian machine: installs
# what is missing, builds the library and its inspection tool, and shows the
# tool at work on the sample payloads.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh core
cmake -S . -B build/main -DCMAKE_BUILD_TYPE=Release -DOXEL_BUILD_TESTS=OFF -DOXEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/main -j "$(nproc)" --target oxel-extension-data >/dev/null

tool=build/main/bin/oxel-extension-data
show() {
    echo "\$ oxel-extension-data $*"
    "$tool" "$@"
    echo
}
show type-ids
show write phantom true
show read phantom samples/phantom.json
show read face-delta samples/face-delta.json
"$tool" read face-delta samples/face-delta.json >build/main/face-delta.txt
show write face-delta build/main/face-delta.txt
