#!/bin/sh
# Under a real X server with a window manager: a user presses the mouse button over a program's
# drawing view and holds shift and the cursor-left key; the program polls both and prints them.
# Usage: mouse_and_keys_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
vek=$1
for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && ready=$(mktemp -u) || exit 1
trap 'rm -f "$output" "$ready"' EXIT

# The button and the keys stay down until the program has seen them: it polls, and a quick click
# could fall between two polls. QT_QPA_PLATFORM is cleared so that Qt really talks to the X server.
env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
    openbox --startup "touch $3" >/dev/null 2>&1 &
    manager=$!
    while [ ! -e "$3" ]; do sleep 0.1; done
    "$1" mouse_and_keys.vek >"$2" &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "vek mouse and keys test" | head -n 1)
    xdotool windowactivate --sync "$window" mousemove --window "$window" --sync 30 40 mousedown 1
    for i in $(seq 100); do [ -s "$2" ] && break; sleep 0.1; done
    xdotool mouseup 1 keydown shift+Left
    wait "$program"
    xdotool keyup shift+Left
    kill "$manager"' sh "$vek" "$output" "$ready"

expected="30:40:1:0:0 1
shift-left"
if [ "$(cat "$output")" != "$expected" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$(cat "$output")"
    exit 1
fi
