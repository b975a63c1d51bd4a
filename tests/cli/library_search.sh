#!/usr/bin/env bash
# import looks for NAME.vek in the current directory, then beside the main program (however it was
# started), then in the library directories; the first one found is used, under the path it was
# found by.
# Usage: library_search.sh VEK
set -u
vek=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect WHAT EXPECTED DIRECTORY COMMAND...: runs COMMAND in DIRECTORY, standard error included.
expect() {
    local what=$1 expected=$2 directory=$3
    shift 3
    local got
    got=$(cd "$directory" && "$@" 2>&1)
    if [[ "$got" != "$expected" ]]; then
        printf 'FAILED: %s\nexpected: %q\ngot:      %q\n' "$what" "$expected" "$got"
        failures=$((failures + 1))
    fi
}

# A library named NAME in DIRECTORY whose subroutine NAME$() says where it was found.
library() {
    mkdir -p "$1"
    printf 'export sub %s$()\n  return "%s"\nend sub\n' "$2" "$3" > "$1/$2.vek"
}

mkdir "$work/elsewhere"
library "$work/project" geo "beside the program"
library "$work/libraries" geo "library directory"
library "$work/libraries" shared "only in the library directory"
printf 'import geo\nimport shared\nprint geo$()\nprint shared$()\n' > "$work/project/prog.vek"
printf 'import broken\n' > "$work/project/fails.vek"
printf 'sub f()\n  return missing()\nend sub\nprint f()\n' > "$work/project/broken.vek"

expect "started by its full path from another directory" $'beside the program\nonly in the library directory' \
    "$work/elsewhere" "$vek" -librarypath "$work/libraries" "$work/project/prog.vek"
expect "started by a relative path" $'beside the program\nonly in the library directory' \
    "$work" "$vek" -librarypath "$work/libraries" project/prog.vek
expect "the current directory comes first" $'beside the program\nonly in the library directory' \
    "$work/project" "$vek" -librarypath "$work/libraries" prog.vek
library "$work/elsewhere" geo "current directory"
expect "the current directory before the program's own" $'current directory\nonly in the library directory' \
    "$work/elsewhere" "$vek" -librarypath "$work/libraries" "$work/project/prog.vek"
expect "a library found beside the program is named by the path it was found by" \
    "---Error in project/broken.vek, line 2: 'missing()' is neither array nor subroutine
---Dump: sub f() called in project/broken.vek,4
---Error: Program stopped due to an error" \
    "$work" "$vek" project/fails.vek
# Without -librarypath: the directories of VEK_LIBRARY_PATH, in their order, before the default
# ones; -librarypath replaces them all.
library "$work/listed" shared "listed first"
printf 'import shared\nprint shared$()\n' > "$work/elsewhere/uses_shared.vek"
expect "VEK_LIBRARY_PATH, in its order" "listed first" \
    "$work/elsewhere" env VEK_LIBRARY_PATH="$work/nowhere::$work/listed:$work/libraries" "$vek" uses_shared.vek
expect "-librarypath before VEK_LIBRARY_PATH" "only in the library directory" \
    "$work/elsewhere" env VEK_LIBRARY_PATH="$work/listed" "$vek" -librarypath "$work/libraries" uses_shared.vek
printf 'import absent\n' > "$work/elsewhere/uses_absent.vek"
installation=$(dirname "$vek")/../share/vek/lib
expect "every place looked in is named, the last one first" \
    "---Error in uses_absent.vek, line 1: couldn't open library '$installation/absent.vek' (nor absent.vek, $work/nowhere/absent.vek, $work/data/vek/lib/absent.vek, /usr/local/share/vek/lib/absent.vek)
---Error: parse error at \" absent\"
---Error: Program not executed" \
    "$work/elsewhere" env VEK_LIBRARY_PATH="$work/nowhere" XDG_DATA_HOME="$work/data" "$vek" uses_absent.vek
rm "$work/libraries/shared.vek"
expect "the last place tried is the library directory, the others follow" \
    "---Error in $work/project/prog.vek, line 2: couldn't open library '$work/libraries/shared.vek' (nor shared.vek, $work/project/shared.vek)
---Error: parse error at \" shared\"
---Error: Program not executed" \
    "$work/elsewhere" "$vek" -librarypath "$work/libraries" "$work/project/prog.vek"
exit $((failures > 0))
