#!/bin/sh
# Under a real X server with a window manager: a user presses the mouse button over a program's
# drawing view at 30,40 and then holds shift and the cursor-left key, each for a second, as the
# program polls them; it prints what the polls gave, and sees the key let go.
# Usage: mouse_and_keys_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" mouse_and_keys.vek "vek mouse and keys test" "30:40:1:0:0 1
shift-left
released" mousemove --window %1 --sync 30 40 mousedown 1 sleep 1 mouseup 1 keydown shift+Left sleep 1 keyup shift keyup Left
