#!/bin/sh
# Under a real X server with a window manager: another X client destroys a program's window
# (XDestroyWindow). The window comes back as it was, the program is asked to close it as by its
# close box, and it still answers a click on its button.
# Usage: window_destroyed_under_x.sh VEK DESTROY_X_WINDOW
#   (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
vek=$1 destroy=$2
for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && ready=$(mktemp -u) || exit 1
trap 'rm -f "$output" "$ready"' EXIT
title="vek destroyed window test"

# The window that comes back is a new X window: it is found once the first one is gone.
env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
    openbox --startup "touch $3" >/dev/null 2>&1 &
    manager=$!
    while [ ! -e "$3" ]; do sleep 0.1; done
    "$1" destroyed_window.vek >"$2" &
    program=$!
    first=$(xdotool search --sync --onlyvisible --name "$5" | head -n 1)
    "$4" "$first"
    tries=0 again=
    while [ -z "$again" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
        again=$(xdotool search --onlyvisible --name "$5" | grep -vx "$first" | head -n 1)
    done
    [ -n "$again" ] && xdotool windowactivate --sync "$again" mousemove --window "$again" --sync 60 25 click 1
    wait "$program"
    kill "$manager"' sh "$vek" "$output" "$ready" "$destroy" "$title"

expected="Main:_QuitRequested|Press|
1 199"
if [ "$(cat "$output")" != "$expected" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$(cat "$output")"
    exit 1
fi
