#!/usr/bin/env bash
# A library is read only from a regular file: a FIFO of the library's name is refused at once
# instead of waiting for a writer, and a directory of that name is passed over for the library
# directory.
# Usage: library_not_regular.sh VEK
set -u
vek=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkfifo piped.vek
printf 'import piped\nprint "not reached"\n' >fifo.vek
errors=$(timeout 10 "$vek" fifo.vek 2>&1)
status=$?
expected="---Error in fifo.vek, line 1: couldn't open library 'piped.vek': not a regular file
---Error: parse error at \" piped\"
---Error: Program not executed"
if [[ $status -ne 1 || "$errors" != "$expected" ]]; then
    printf 'FAILED: import of a FIFO\nexit code: %s (124: still waiting)\nexpected: %q\ngot: %q\n' "$status" "$expected" "$errors"
    exit 1
fi
mkdir shapes.vek libraries
printf 'export sub side()\n  return 4\nend sub\n' >libraries/shapes.vek
printf 'import shapes\nprint side()\n' >directory.vek
output=$(timeout 10 "$vek" -librarypath libraries directory.vek 2>&1)
if [[ "$output" != 4 ]]; then
    printf 'FAILED: a directory of the library name\ngot: %q\n' "$output"
    exit 1
fi
