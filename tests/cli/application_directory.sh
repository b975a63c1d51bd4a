#!/usr/bin/env bash
# peek$("directory") is the directory of the running interpreter, whatever directory or name it was
# started from.
# Usage: application_directory.sh VEK
set -u
vek=$1
expected=$(cd "$(dirname "$vek")" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'print peek$("directory")\n' >"$work/directory.vek"
ln -s "$vek" "$work/other-name"
for started in "$vek" "$work/other-name"; do
    got=$(cd / && "$started" "$work/directory.vek" 2>&1)
    if [[ "$got" != "$expected" ]]; then
        printf 'FAILED: peek$("directory") started as %s\nexpected: %s\ngot: %s\n' "$started" "$expected" "$got"
        exit 1
    fi
done
