#!/usr/bin/env bash
# The unpacked SDK's README, followed as a host team follows it: each of
# its blocks after <!-- sdk cmake --> and <!-- sdk pkg-config --> is run
# as written, in a new folder, with SDK and HOST naming the unpacked
# archive and a host drop, and must print the two lines that the README
# says the example prints (the block after "It prints").
#
#   bash tests/package/SdkReadme.sh <unpacked sdk> <host drop> <work folder>
set -euo pipefail

sdk=$1 host=$2 work=$3
readme=$sdk/README.md

# block <marker>: the indented lines after the marker's line, unindented.
block() {
    awk -v marker="$1" '
        $0 == marker { found = 1; next }
        found && /^    / { sub(/^    /, ""); print; started = 1; next }
        found && started && !/^$/ { exit }
    ' "$readme"
}

expected=$(block "It prints")
if [[ -z $expected ]]; then
    echo "SdkReadme: $readme shows no output after 'It prints'" >&2
    exit 1
fi

status=0
for way in cmake pkg-config; do
    script=$(block "<!-- sdk $way -->")
    if [[ -z $script ]]; then
        echo "SdkReadme: $readme has no block after <!-- sdk $way -->" >&2
        exit 1
    fi
    rm -rf "$work/$way"
    mkdir -p "$work/$way"
    printf 'set -euo pipefail\n%s\n' "$script" >"$work/$way.sh"
    # The build machine's own library path plays no part.
    if ! output=$(cd "$work/$way" && env -u LD_LIBRARY_PATH -u PKG_CONFIG_PATH SDK="$sdk" HOST="$host" \
        bash "$work/$way.sh" 2>"$work/$way.log"); then
        echo "SdkReadme: the README's $way block failed:" >&2
        cat "$work/$way.log" >&2
        status=1
        continue
    fi
    # A build prints its own progress: the example's lines are the last.
    printed=$(tail -n "$(wc -l <<<"$expected")" <<<"$output")
    if [[ $printed != "$expected" ]]; then
        printf 'SdkReadme: the README'"'"'s %s block printed\n%s\ninstead of\n%s\n' "$way" "$output" "$expected" >&2
        status=1
        continue
    fi
    echo "SdkReadme: the README's $way block built the example, which printed:"
    sed 's/^/    /' <<<"$printed"
done
exit "$status"
