#!/bin/sh
# Under a real X server with a window manager: closing a program's window (Alt+F4, which the
# window manager turns into a close request) queues the request for message$ and leaves the window
# open.
# Usage: close_box_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
vek=$(realpath "$1")
. "$(dirname "$0")/under_x.sh"
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) || exit 1
trap 'rm -f "$output"' EXIT

under_x '
    "$1" close_box.vek >"$2" &
    program=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "vek close box test" | head -n 1)
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    wait "$program"' "$vek" "$output"

expected="Main:_QuitRequested|
1 199"
if [ "$(cat "$output")" != "$expected" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$(cat "$output")"
    exit 1
fi
