#!/usr/bin/env bash
# That the working guide names only what the tree holds: every file or
# folder it gives in backticks, every test (GoogleTest's `Suite.Case`,
# `Suite.*`, `Instance/Suite.Case/Row`, or a CTest name), every test
# program, and, in the "Owned by" column of its rule table, every code
# identifier, which must occur in a file that the same cell names. A guide
# that points at what has moved or been renamed sends its reader astray
# without a word, so each such name fails the check, named. So does a
# release that the changelog has no section for, or that the SDK's guide
# names otherwise.
#
#   scripts/check-docs.sh [document ...]     default: CONTRIBUTING.md
#
# Files are found without git (an unpacked tree is checked as well), and
# the whole check takes a fraction of a second.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
[[ $# -gt 0 ]] || set -- CONTRIBUTING.md

# What the tests define: GoogleTest's suites and cases (a macro's arguments
# may run over lines, so each file is read whole), its parameterised
# instances, the CTest names given by add_test, and the test programs.
defined_tests=$(grep -rPzoh --include='*.cpp' --include='*.h' \
    '\b(?:TEST|TEST_F|TEST_P|TYPED_TEST)\(\s*\w+\s*,\s*\w+' tests fuzz |
    tr '\0\n' '\n ' | sed -E 's/^[A-Z_]+\(\s*//; s/\s*,\s*/./')
ctest_names=$(grep -rhoE 'add_test\(NAME [A-Za-z0-9_.]+' --include=CMakeLists.txt tests fuzz | sed 's/.* //')
instances=$(grep -rPzoh --include='*.cpp' '\bINSTANTIATE_(?:TYPED_)?TEST_SUITE_P\(\s*\w+\s*,\s*\w+' tests fuzz |
    tr '\0\n' '\n ' | sed -E 's/^[A-Z_]+\(\s*//; s/\s*,\s*/\//')
programs=$(grep -rPzoh --include=CMakeLists.txt '\boxel_add_\w*test\(\s*\w+' tests fuzz |
    tr '\0\n' '\n ' | sed -E 's/.*\(\s*//')
declare -A suite_case=() instance_suite=() program=()
while read -r name; do [[ -n $name ]] && suite_case[$name]=1; done <<<"$defined_tests"$'\n'"$ctest_names"
while read -r name; do [[ -n $name ]] && instance_suite[$name]=1; done <<<"$instances"
while read -r name; do [[ -n $name ]] && program[$name]=1; done <<<"$programs"

missing=()
declare -A reported=()
miss() {
    [[ -n ${reported[$doc:$1]:-} ]] && return 0
    reported[$doc:$1]=1
    missing+=("$1")
}

# A name with * (a glob over the cases or suites) matches when any does.
test_exists() {
    local pattern=$1 name
    [[ $pattern == *'*'* ]] || { [[ -n ${suite_case[$pattern]:-} ]]; return; }
    for name in "${!suite_case[@]}"; do
        # shellcheck disable=SC2053
        [[ $name == $pattern ]] && return 0
    done
    return 1
}
instance_exists() { [[ -n ${instance_suite[$1]:-} ]]; }

# expand_braces WORD: one word for each choice of each {a,b} in WORD.
expand_braces() {
    local word=$1
    if [[ $word =~ ^([^{]*)\{([^{}]*)\}(.*)$ ]]; then
        local head=${BASH_REMATCH[1]} tail=${BASH_REMATCH[3]} choice
        local -a choices
        IFS=, read -r -a choices <<<"${BASH_REMATCH[2]}"
        for choice in "${choices[@]}"; do expand_braces "$head$choice$tail"; done
    else
        printf '%s\n' "$word"
    fi
}

# matches GLOB: the files GLOB names; compgen gives back a word without a
# wildcard as it stands, so such a word is looked up itself.
matches() {
    if [[ $1 == *[*?]* ]]; then
        compgen -G "$1"
    else
        [[ -e $1 ]] && printf '%s\n' "$1"
    fi
}

# path_files PATH: the files and folders of the tree that PATH names, one a
# line; each of its forms that names none goes to standard error. A <placeholder> matches any part
# of a name; a bare file name (no folder) is looked for anywhere in the
# tree, and a header under include/ by the name it is included by.
path_files() {
    local path=$1 word glob found
    while read -r word; do
        glob=$(sed -E 's/<[^>]*>/*/g' <<<"$word")
        # A generated file is found by its template, X by X.in.
        found=$(matches "$glob" || matches "$glob.in" || matches "include/$glob" || matches "include/$glob.in" || true)
        if [[ -z $found && $glob != */* ]]; then
            found=$(find . \( -path './build*' -o -path ./.git -o -path ./.deps \) -prune -o -name "$glob" -print)
        fi
        if [[ -n $found ]]; then printf '%s\n' "$found"; else echo "$word" >&2; fi
    done < <(expand_braces "$path")
}

# is_path WORD: WORD reads as a place in the tree: a folder and file name,
# or a file name with an extension the tree uses. Build outputs, absolute
# folders, options and globs of benchmark names are no place in it.
is_path() {
    local word=$1
    [[ $word =~ ^[A-Za-z0-9_.{},\<\>*+/-]+$ ]] || return 1
    [[ $word == /* || $word == -* || $word == '*'* || $word == build* || $word == .deps* ]] && return 1
    # A form made of placeholders alone names nothing to look for.
    local bare=$word
    while [[ $bare =~ ^(.*)\<[^\>]*\>(.*)$ ]]; do bare=${BASH_REMATCH[1]}${BASH_REMATCH[2]}; done
    [[ $bare =~ [A-Za-z0-9] ]] || return 1
    [[ $word == */* || $word =~ \.(h|cpp|cmake|sh|md|txt|json|map|abi|in|rc|dict)$ ]]
}

check_span() {
    local word suite part
    local -a words
    read -r -a words <<<"$1"
    for word in "${words[@]}"; do
        if [[ $word =~ ^([A-Z][A-Za-z0-9_]*)/([A-Z][A-Za-z0-9_*]*\.[A-Za-z0-9_*]+)(/[A-Za-z0-9_*]+)?$ ]] &&
            [[ ! -e ${word%%/*} ]]; then
            # Instance/Suite.Case/Row: the row's name is made when the test
            # runs, so the instance, the suite and the case are checked.
            suite=${BASH_REMATCH[2]%%.*}
            instance_exists "${BASH_REMATCH[1]}/$suite" || miss "no test instance ${BASH_REMATCH[1]}/$suite (\`$word\`)"
            test_exists "${BASH_REMATCH[2]}" || miss "no test ${BASH_REMATCH[2]} (\`$word\`)"
        elif is_path "$word"; then
            while read -r part; do
                if [[ $part == "$word" ]]; then
                    miss "no file or folder $part"
                elif [[ -n $part ]]; then
                    miss "no file or folder $part (\`$word\`)"
                fi
            done < <(path_files "$word" 2>&1 >/dev/null)
        elif [[ $word =~ ^[A-Z][A-Za-z0-9_*]*\.([A-Za-z0-9_]+|\*)$ ]]; then
            test_exists "$word" || miss "no test $word"
        elif [[ $word =~ ^[a-z][a-z0-9_]*_tests?$ ]]; then
            [[ -n ${program[$word]:-} ]] || miss "no test program $word"
        fi
    done
}

# check_owner CELL: each identifier in backticks occurs, as a word, in one
# of the files or folders that the cell names.
check_owner() {
    local cell=$1 span id
    local -a spans files=()
    mapfile -t spans < <(grep -oE '`[^`]+`' <<<"$cell" | tr -d '`')
    for span in "${spans[@]}"; do
        if is_path "$span"; then
            mapfile -t -O "${#files[@]}" files < <(path_files "$span" 2>/dev/null)
        fi
    done
    for span in "${spans[@]}"; do
        is_path "$span" && continue
        [[ $span =~ ^[A-Za-z_][A-Za-z0-9_:]*(\(\))?$ ]] || continue
        id=${span%'()'}
        id=${id##*::}
        if [[ ${#files[@]} -eq 0 ]]; then
            miss "\`$span\` is given with no file that exists"
        elif ! grep -rqw -- "$id" "${files[@]}"; then
            miss "\`$span\` is in none of ${files[*]}"
        fi
    done
}

for doc in "$@"; do
    [[ -f $doc ]] || { echo "check-docs: no $doc" >&2; exit 1; }
    before=${#missing[@]}
    # Inline code may run over a line end; the documents' code blocks hold
    # no backticks, so the spans pair up over the whole text.
    while IFS= read -r span; do
        check_span "$span"
    done < <(tr '\n' ' ' <"$doc" | awk -v RS='`' 'NR % 2 == 0')
    # The "Owned by" column of each table that has one.
    while IFS= read -r cell; do
        check_owner "$cell"
    done < <(awk -F' [|] ' '
        /^[|]/ && !header { for (i = 1; i <= NF; i++) if ($i == "Owned by") column = i; header = 1; next }
        !/^[|]/ { header = 0; column = 0; next }
        column && $0 !~ /^[|]---/ { print $column }
    ' "$doc")
    for item in "${missing[@]:before}"; do
        echo "check-docs: $doc: $item" >&2
    done
done

# The release that project() names is the one the changelog has a section
# for and the one the SDK's guide, which goes into the archive, speaks of:
# each version of the same major there is the release's (its DLL's numeric
# file version with a fourth number, 0).
before=${#missing[@]}
doc=release
version=$(sed -nE '/^project\(/,/\)/s/^ *VERSION ([0-9]+\.[0-9]+\.[0-9]+)$/\1/p' CMakeLists.txt)
if [[ -z $version ]]; then
    miss "CMakeLists.txt: no VERSION in project()"
else
    grep -qE "^## ${version//./\\.}( |$)" CHANGELOG.md ||
        miss "CHANGELOG.md: no section for $version, the version project() names"
    while read -r named; do
        [[ $named == "$version" || $named == "$version.0" ]] ||
            miss "docs/sdk/README.md: $named, where project() names $version"
    done < <(grep -oE "\b${version%%.*}\.[0-9]+\.[0-9]+(\.[0-9]+)?\b" docs/sdk/README.md)
fi
for item in "${missing[@]:before}"; do
    echo "check-docs: $item" >&2
done

if [[ ${#missing[@]} -gt 0 ]]; then
    echo "check-docs: ${#missing[@]} names in the documents are not the tree's" >&2
    exit 1
fi
echo "check-docs: every path, test and owned identifier that $* names is in the tree;" \
    "the changelog and the SDK's guide name the release, $version"
