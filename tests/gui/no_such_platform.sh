#!/bin/sh
# A Qt platform that does not exist ends the program with a clear error at its first GUI statement,
# after what it printed before, instead of Qt's abort.
# Usage: no_such_platform.sh VEK
set -u
vek=$1
errors=$(mktemp) || exit 1
trap 'rm -f "$errors"' EXIT
output=$(QT_QPA_PLATFORM=nosuch "$vek" -execute 'print "before"
window open 0,0 to 99,99, "Main", "Main"
print "not reached"' 2>"$errors")
status=$?
result=0
[ "$status" -eq 1 ] || { echo "exit code $status, expected 1"; result=1; }
[ "$output" = before ] || { echo "standard output: \"$output\""; result=1; }
if ! grep -q '^---Error in command line, line 2: Can not open a window: Qt has no platform "nosuch" (it has .*offscreen' "$errors"; then
    printf 'standard error:\n%s\n' "$(cat "$errors")"
    result=1
fi
exit $result
