#!/bin/sh
# Under a real X server with a window manager: a user chooses a column box's second row with the
# mouse and then double-clicks it; the program reads both from message$. The rows are 20 pixels
# high below the titles, in a box at 10,10 of the window; the click goes to the second row whatever
# the titles' height between 14 and 34 pixels.
# Usage: column_box_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" column_box.vek "vek column box test" "box:_Select:2|box:_Invoke:2|" \
    mousemove --window %1 --sync 60 65 click 1 sleep 0.3 click --repeat 2 1
