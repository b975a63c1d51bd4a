#!/bin/sh
# When the X server goes away under a running program, or ends its connection (as xkill does),
# the program's output is kept and it ends with an error that says so, and exit code -1. A program
# that had finished and waits in its closing pause ends as it finished.
# Usage: display_lost_under_x.sh VEK    (exit code 77: Xvfb or xdotool is missing)
set -u
vek=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && errors=$(mktemp) && chosen=$(mktemp) && held=$(mktemp -u) || exit 1
trap 'rm -f "$output" "$errors" "$chosen" "$held"; kill "$server" 2>/dev/null' EXIT
mkfifo "$held" || exit 1
# The closing pause reads standard input, which stays open without a line to read.
exec 4<>"$held"
result=0

# Usage: lose PROGRAM WAIT-FOR HOW STATUS OUTPUT ERROR
#   The display is lost once the program's output has the line WAIT-FOR: HOW is "server" (the
#   server ends) or "xkill" (the server ends the connection of the window named WAIT-FOR). ERROR
#   is what standard error must start with; empty means nothing.
lose() {
    program=$1 wait_for=$2 how=$3 status_wanted=$4 output_wanted=$5 error_wanted=$6
    : >"$chosen"
    # The server picks a display nobody uses and writes its number once it accepts connections.
    Xvfb -displayfd 3 -nolisten tcp 3>"$chosen" >/dev/null 2>&1 &
    server=$!
    tries=0
    until [ -s "$chosen" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    display=:$(cat "$chosen")
    env -u QT_QPA_PLATFORM DISPLAY="$display" "$vek" "$program" <"$held" >"$output" 2>"$errors" &
    program_id=$!
    if [ "$how" = xkill ]; then
        DISPLAY="$display" xdotool search --sync --onlyvisible --name "$wait_for" windowkill >/dev/null
    else
        tries=0
        until grep -qx -- "$wait_for" "$output" || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    fi
    kill "$server"
    wait "$program_id"
    status=$?
    wait "$server" 2>/dev/null
    [ "$status" -eq "$status_wanted" ] || { echo "$program, $how: exit code $status, expected $status_wanted"; result=1; }
    [ "$(cat "$output")" = "$output_wanted" ] || { echo "$program, $how: standard output: \"$(cat "$output")\""; result=1; }
    if [ -n "$error_wanted" ]; then
        head -n 1 "$errors" | grep -q "^$error_wanted"
    else
        [ ! -s "$errors" ]
    fi
    if [ $? -ne 0 ]; then
        printf '%s, %s: standard error:\n%s\n' "$program" "$how" "$(cat "$errors")"
        result=1
    fi
}

lose prints_then_waits.vek ready server 255 ready \
    '---Error in prints_then_waits.vek, line [0-9]*: Lost the connection to the display'
lose destroyed_window.vek "vek destroyed window test" xkill 255 "" \
    '---Error in destroyed_window.vek, line [0-9]*: Lost the connection to the display'
lose done_with_window.vek "---Program done, press RETURN---" server 0 "ready
---Program done, press RETURN---" ""
exit $result
