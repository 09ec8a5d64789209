#!/usr/bin/env bash
# The library's main job for a person, from a fresh Debian machine: installs
# what is missing, builds the library and its inspection tool (the workflow
# preset release, in build/release), and shows the tool at work on the
# sample payloads.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh core
cmake --workflow --preset release >/dev/null

tool=build/release/bin/oxel-extension-data
show() {
    echo "\$ oxel-extension-data $*"
    "$tool" "$@"
    echo
}
show type-ids
show write phantom true
show read phantom samples/phantom.json
show read face-delta samples/face-delta.json
"$tool" read face-delta samples/face-delta.json >build/release/face-delta.txt
show write face-delta build/release/face-delta.txt
show check face-delta samples/face-delta.json
# A stored text that departs from the writer's form: check exits 3.
printf '{"x":{"b":[[1,"s",4294967297]],"a":[[2.5]]},"y":7}' >build/release/foreign.json
show check face-delta build/release/foreign.json || true
