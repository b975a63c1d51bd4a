#!/bin/sh
# Under a real X server with a window manager: closing a program's window (Alt+F4, which the
# window manager turns into a close request) queues the request for message$ and leaves the window
# open.
# Usage: close_box_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
vek=$1
for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && ready=$(mktemp -u) || exit 1
trap 'rm -f "$output" "$ready"' EXIT

# QT_QPA_PLATFORM is cleared so that Qt really talks to the X server.
# The window manager is ready when it runs its start-up command.
env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
    openbox --startup "touch $3" >/dev/null 2>&1 &
    manager=$!
    while [ ! -e "$3" ]; do sleep 0.1; done
    "$1" close_box.vek >"$2" &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "vek close box test" | head -n 1)
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    wait "$program"
    kill "$manager"' sh "$vek" "$output" "$ready"

expected="Main:_QuitRequested|
1 199"
if [ "$(cat "$output")" != "$expected" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$(cat "$output")"
    exit 1
fi
