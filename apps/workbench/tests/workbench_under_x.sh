#!/bin/sh
# Whole tasks under a real X server with a window manager (tests/gui/under_x.sh), as a user does
# them. First the user types a fault into a program and runs it (Ctrl+R), clicks the error line
# in the output pane, which moves the editor to that line, types the fix over the selected line
# and runs it again; the workbench's report (the runs' output and errors among it), the program
# as saved and the recent files kept at Quit (Ctrl+Q) must be as expected. Then the user changes
# the text and tries to lose the change: closing the tab (Ctrl+W) and the close box each ask, and
# the user cancels; Quit asks too, and Save keeps the change. Last, a GUI program that the user
# runs opens a window of its own.
# Usage: workbench_under_x.sh VEK_WORKBENCH   (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
workbench=$(realpath "$1")
under_x=$(dirname "$0")/../../../tests/gui/under_x.sh
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")/_greet.vek" "$work/greet.vek"
cp "$(dirname "$0")/_window.vek" "$work/window.vek"
export XDG_CONFIG_HOME="$work/config"

# Runs take their time: the waits let each end. The output pane's third line, the error, is 511
# pixels down the window.
"$under_x" "$workbench" "$work/greet.vek" "vek workbench" "Saved $work/greet.vek
greet.vek: 0 problem(s)
---Running $work/greet.vek
Running greet.vek
hello world
---Error in $work/greet.vek, line 4: 'zz()' is neither array nor subroutine
---Error: Program stopped due to an error
---Finished with exit code 1
Finished with exit code 1
Jumped to greet.vek line 4
Saved $work/greet.vek
greet.vek: 0 problem(s)
---Running $work/greet.vek
Running greet.vek
hello world
2
---Finished with exit code 0
Finished with exit code 0" \
    mousemove --window %1 --sync 500 200 click 1 key ctrl+End Return key x space equal space z z parenleft 1 parenright \
    key ctrl+r sleep 3 mousemove --window %1 --sync 100 511 click 1 sleep 0.5 \
    key p r i n t space 1 space plus space 1 key ctrl+r sleep 3 key ctrl+q || exit 1
[ "$(tail -n 1 "$work/greet.vek")" = "print 1 + 1" ] || { echo "the fix was not saved"; cat "$work/greet.vek"; exit 1; }
grep -qx "recent=$work/greet.vek" "$work/config/vek-workbench/settings" || { echo "the recent file was not kept"; exit 1; }

# The alert's buttons are Don't save, Cancel and Save; Save has the focus, Shift+Tab moves left.
# Once the alert is answered the workbench's window is looked up again, since the keys of a
# chain go to the window found last.
"$under_x" "$workbench" "$work/greet.vek" "vek workbench" "" \
    mousemove --window %1 --sync 500 200 click 1 key ctrl+Home key slash slash space \
    key --clearmodifiers ctrl+w search --sync --onlyvisible --name "^Alert!$" windowactivate --sync %1 \
    key shift+Tab space sleep 1 search --sync --onlyvisible --name "vek workbench" windowactivate --sync %1 \
    key --clearmodifiers alt+F4 search --sync --onlyvisible --name "^Alert!$" windowactivate --sync %1 \
    key shift+Tab space sleep 1 search --sync --onlyvisible --name "vek workbench" windowactivate --sync %1 \
    key --clearmodifiers ctrl+q search --sync --onlyvisible --name "^Alert!$" windowactivate --sync %1 key Return || exit 1
[ "$(head -n 1 "$work/greet.vek")" = '// name$ = "world"' ] || { echo "the change was not saved"; cat "$work/greet.vek"; exit 1; }

exec "$under_x" "$workbench" "$work/window.vek" "vek workbench" "---Running $work/window.vek
Running window.vek
window up
---Finished with exit code 0
Finished with exit code 0" \
    key ctrl+r search --sync --onlyvisible --name "Run by the workbench" sleep 3 \
    search --sync --onlyvisible --name "vek workbench" windowactivate --sync %1 key ctrl+q
