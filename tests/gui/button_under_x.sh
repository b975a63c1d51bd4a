#!/bin/sh
# Under a real X server with a window manager: a user clicks a program's button with the mouse,
# and the program reads the button's text from message$. The button lies at 10,10 to 109,39 in
# the window; the click goes to its middle, in the window's own coordinates.
# Usage: button_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" button_click.vek "vek button test" "Press|" \
    mousemove --window %1 --sync 60 25 click 1
