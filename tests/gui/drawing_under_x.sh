#!/bin/sh
# Under a real X server with a window manager: a program draws a red square and a user moves the
# mouse across its window, which draws a blue line behind it. Both are on the screen, and still
# there after the window was covered by another and resized. Then, in the drawing example, the user
# drags the mouse with its button held along the empty top of the window, from x 30 to 200 at
# y 8, which draws a line five pixels thick (y 6 to 10) in the example's magenta, also between
# the places where the program read the mouse. Pixels are read from the screen.
# Usage: drawing_under_x.sh VEK    (exit code 77: xvfb-run, xdotool, openbox or import is missing)
set -u
. "$(dirname "$0")/x_session.sh"
vek=$1
require_x_tools import
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && pixels=$(mktemp) || exit 1
trap 'rm -f "$output" "$pixels"' EXIT

# Each check waits for its pixel up to a deadline: the program draws while it polls the mouse.
with_window_manager '
    "$1" draw_with_the_mouse.vek >"$2" &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "vek drawing test" | head -n 1)
    pixel() { import -window "$window" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null | sed -n "2s/.*#\([0-9A-F]\{6\}\).*/\1/p"; }
    wait_for() {
        for i in $(seq 50); do [ "$(pixel "$1" "$2")" = "$3" ] && return 0; sleep 0.1; done
        return 1
    }
    check() { if wait_for "$@"; then echo "$1,$2 $3"; else echo "$1,$2 $(pixel "$1" "$2") not $3"; fi; }
    show() { echo "$1,$2 $(pixel "$1" "$2")"; }
    xdotool windowactivate --sync "$window" mousemove --window "$window" --sync 60 60
    for x in 70 80 90 100 110 120 130 140; do xdotool mousemove --window "$window" --sync "$x" 60; sleep 0.05; done
    check 15 15 FF0000
    check 100 60 0000FF
    xdotool windowsize --sync "$window" 300 200 windowminimize --sync "$window"
    xdotool windowmap --sync "$window" windowactivate --sync "$window" 2>/dev/null
    check 15 15 FF0000
    check 100 60 0000FF
    check 250 150 FFFFFF
    xdotool key --clearmodifiers alt+F4
    wait "$program"
    (cd ../../../examples && exec "$1" drawing.vek 60 >/dev/null) &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "^Drawing\$" | head -n 1)
    xdotool windowactivate --sync "$window" mousemove --window "$window" --sync 30 8 sleep 0.2 mousedown 1
    for x in $(seq 40 10 200); do xdotool mousemove --window "$window" --sync "$x" 8; sleep 0.05; done
    xdotool sleep 0.2 mouseup 1
    check 105 8 C80078
    for y in 5 6 10 11; do show 105 "$y"; done
    xdotool key --clearmodifiers alt+F4
    wait "$program"' "$vek" "$output" >"$pixels"

expected_pixels="15,15 FF0000
100,60 0000FF
15,15 FF0000
100,60 0000FF
250,150 FFFFFF
105,8 C80078
105,5 FFFFFF
105,6 C80078
105,10 C80078
105,11 FFFFFF"
result=0
if [ "$(cat "$pixels")" != "$expected_pixels" ]; then
    printf 'pixels expected:\n%s\ngot:\n%s\n' "$expected_pixels" "$(cat "$pixels")"
    result=1
fi
case $(cat "$output") in
    140:60:0:0:0) ;;
    *) printf 'the program printed:\n%s\n' "$(cat "$output")"; result=1 ;;
esac
exit $result
