#!/bin/sh
# A whole task under a real X server with a window manager, as a user does it: the workbench
# opens a program, the user types a fault into it and runs it (Ctrl+R), clicks the error line in
# the output pane, which moves the editor to that line, types the fix over the selected line and
# runs it again. The workbench's report of what it did, the runs' output and errors among it,
# the program as saved and the settings kept at Quit (Ctrl+Q) must be as expected.
# Usage: workbench_under_x.sh VEK_WORKBENCH   (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
workbench=$(realpath "$1")
for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")/_greet.vek" "$work/greet.vek"
cd "$work" || exit 1

# The output pane starts 476 pixels down the window; its third line, the error, is about 35
# pixels below that. The waits give each run time to end.
env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" xvfb-run -a sh -c '
    openbox --startup "touch $PWD/ready" >/dev/null 2>&1 &
    manager=$!
    while [ ! -e ready ]; do sleep 0.1; done
    "$1" greet.vek >report 2>&1 &
    program=$!
    xdotool search --sync --onlyvisible --name "vek workbench" windowactivate --sync %1 \
        mousemove --window %1 --sync 500 200 click 1 key ctrl+End Return type "x = zz(1)"
    xdotool key ctrl+r sleep 3 search --onlyvisible --name "vek workbench" \
        mousemove --window %1 --sync 100 511 click 1 sleep 0.5
    xdotool type "print 1 + 1"
    xdotool key ctrl+r sleep 3 key ctrl+q
    wait "$program"
    kill "$manager"' sh "$workbench"

status=0
check() {
    if [ "$2" != "$3" ]; then
        printf '%s: expected:\n%s\ngot:\n%s\n' "$1" "$2" "$3"
        status=1
    fi
}
check "the report" "Saved DIR/greet.vek
greet.vek: 0 problem(s)
---Running DIR/greet.vek
Running greet.vek
hello world
---Error in DIR/greet.vek, line 4: 'zz()' is neither array nor subroutine
---Error: Program stopped due to an error
---Finished with exit code 1
Finished with exit code 1
Jumped to greet.vek line 4
Saved DIR/greet.vek
greet.vek: 0 problem(s)
---Running DIR/greet.vek
Running greet.vek
hello world
2
---Finished with exit code 0
Finished with exit code 0" "$(sed "s|$work|DIR|g" report)"
check "the program" 'name$ = "world"
print "hello ", name$

print 1 + 1' "$(cat greet.vek)"
check "the recent files" "recent=$work/greet.vek" "$(grep recent= config/vek-workbench/settings)"
exit $status
