#!/bin/sh
# Under a real X server with a window manager: a user clicks into an editor and types a word that
# the editor completes, takes the completion with the right arrow, types on and ends the line; the
# program reads the text, the changed flag and the line of the insertion point.
# Usage: text_editor_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" text_editor.vek "vek text editor test" "say printer ok
1 2" mousemove --window %1 --sync 100 50 click 1 key s a y space p r i n Right space o k Return
