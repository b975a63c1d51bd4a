#!/bin/sh
# A Qt platform that does not exist ends the program with a clear error at its first GUI statement,
# after what it printed before, instead of Qt's abort. The error names the platform, and what asked
# for it when that was not QT_QPA_PLATFORM: a Wayland display alone asks for Qt's Wayland plugin,
# which the tests' machines do not have.
# Usage: no_such_platform.sh VEK
set -u
vek=$1
errors=$(mktemp) || exit 1
trap 'rm -f "$errors"' EXIT
result=0

# Usage: check WHAT ERROR ENVIRONMENT...    (ERROR: a pattern for the error's text after its place)
check() {
    what=$1 error_wanted=$2
    shift 2
    output=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$@" "$vek" -execute 'print "before"
window open 0,0 to 99,99, "Main", "Main"
print "not reached"' 2>"$errors")
    status=$?
    [ "$status" -eq 1 ] || { echo "$what: exit code $status, expected 1"; result=1; }
    [ "$output" = before ] || { echo "$what: standard output: \"$output\""; result=1; }
    if ! grep -q "^---Error in command line, line 2: Can not open a window: $error_wanted" "$errors"; then
        printf '%s: standard error:\n%s\n' "$what" "$(cat "$errors")"
        result=1
    fi
}

check "QT_QPA_PLATFORM" 'Qt has no platform "nosuch" (it has .*offscreen' QT_QPA_PLATFORM=nosuch
check "a Wayland display" 'Qt has no platform "wayland" for WAYLAND_DISPLAY (it has .*offscreen' \
    WAYLAND_DISPLAY=vek-test-wayland
exit $result
