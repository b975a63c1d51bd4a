#!/bin/sh
# Under a real X server with a window manager: a user clicks a program's button with the mouse,
# and the program reads the button's text from message$.
# Usage: button_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
vek=$1
for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && ready=$(mktemp -u) || exit 1
trap 'rm -f "$output" "$ready"' EXIT

# QT_QPA_PLATFORM is cleared so that Qt really talks to the X server.
# The window manager is ready when it runs its start-up command. The button lies at 10,10 to
# 109,39 in the window; the click goes to its middle, in the window's own coordinates.
env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
    openbox --startup "touch $3" >/dev/null 2>&1 &
    manager=$!
    while [ ! -e "$3" ]; do sleep 0.1; done
    "$1" button_click.vek >"$2" &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "vek button test" | head -n 1)
    xdotool windowactivate --sync "$window" mousemove --window "$window" --sync 60 25 click 1
    wait "$program"
    kill "$manager"' sh "$vek" "$output" "$ready"

expected="Press|"
if [ "$(cat "$output")" != "$expected" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$(cat "$output")"
    exit 1
fi
