#!/bin/sh
# Under a real X server with a window manager: another X client destroys a program's window
# (XDestroyWindow). The window comes back as it was, the program is asked to close it as by its
# close box, and it still answers a click on its button.
# Usage: window_destroyed_under_x.sh VEK DESTROY_X_WINDOW
#   (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
. "$(dirname "$0")/x_session.sh"
vek=$1 destroy=$2
require_x_tools
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) || exit 1
trap 'rm -f "$output"' EXIT
title="vek destroyed window test"

# The window that comes back is a new X window: it is found once the first one is gone.
with_window_manager '
    "$1" destroyed_window.vek >"$2" &
    program=$!
    first=$(xdotool search --sync --onlyvisible --name "$4" | head -n 1)
    "$3" "$first"
    tries=0 again=
    while [ -z "$again" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
        again=$(xdotool search --onlyvisible --name "$4" | grep -vx "$first" | head -n 1)
    done
    [ -n "$again" ] && xdotool windowactivate --sync "$again" mousemove --window "$again" --sync 60 25 click 1
    wait "$program"' "$vek" "$output" "$destroy" "$title"

same_output "Main:_QuitRequested|Press|
1 199" "$output"
