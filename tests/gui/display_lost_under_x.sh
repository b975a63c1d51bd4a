#!/bin/sh
# When the X server goes away under a running program, the program's output is kept and it ends
# with an error that says so, and exit code -1.
# Usage: display_lost_under_x.sh VEK    (exit code 77: Xvfb is missing)
set -u
vek=$1
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && errors=$(mktemp) && chosen=$(mktemp) || exit 1
trap 'rm -f "$output" "$errors" "$chosen"; kill "$server" 2>/dev/null' EXIT
# The server picks a display nobody uses and writes its number once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp 3>"$chosen" >/dev/null 2>&1 &
server=$!
tries=0
until [ -s "$chosen" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
display=:$(cat "$chosen")
env -u QT_QPA_PLATFORM DISPLAY="$display" "$vek" prints_then_waits.vek >"$output" 2>"$errors" &
program=$!
tries=0
until [ -s "$output" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
kill "$server"
wait "$program"
status=$?
result=0
[ "$status" -eq 255 ] || { echo "exit code $status, expected 255"; result=1; }
[ "$(cat "$output")" = ready ] || { echo "standard output: \"$(cat "$output")\""; result=1; }
if ! grep -q '^---Error in prints_then_waits.vek, line [0-9]*: Lost the connection to the display' "$errors"; then
    printf 'standard error:\n%s\n' "$(cat "$errors")"
    result=1
fi
exit $result
