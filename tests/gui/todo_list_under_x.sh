#!/bin/sh
# Under a real X server with a window manager, a user works a to-do list: clicks the second task,
# presses Done, which removes it, clicks the task now third and presses Done again. Each text the
# program got names the row the user chose, as the rows are then, and no removal reports a row
# the user did not choose. The rows are 40 pixels high below the titles, in a box at 10,10 of the
# window; each click goes to its row whatever the titles' height between 14 and 34 pixels.
# Usage: todo_list_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" todo_list.vek "vek to-do test" "todo:_Select:2
Done
done: Call Ada
todo:_Select:3
Done
done: Pay rent
left: Buy milk, Water plants" \
    mousemove --window %1 --sync 60 94 click 1 sleep 0.5 \
    mousemove --window %1 --sync 340 25 click 1 sleep 0.5 \
    mousemove --window %1 --sync 60 134 click 1 sleep 0.5 \
    mousemove --window %1 --sync 340 25 click 1
