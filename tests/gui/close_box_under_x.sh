#!/bin/sh
# Under a real X server with a window manager: closing a program's window (Alt+F4, which the
# window manager turns into a close request) queues the request for message$ and leaves the window
# open.
# Usage: close_box_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" close_box.vek "vek close box test" "Main:_QuitRequested|
1 199" key --clearmodifiers alt+F4
