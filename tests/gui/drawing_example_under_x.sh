#!/bin/sh
# Under a real X server with a window manager: in the drawing example a user drags the mouse with
# its button held along the empty top of the window, from x 30 to 200 at y 8, which draws a line
# five pixels thick (y 6 to 10) in the example's magenta, also between the places where the
# program read the mouse. Pixels are read from the screen.
# Usage: drawing_example_under_x.sh VEK    (exit code 77: xvfb-run, xdotool, openbox or import is missing)
set -u
vek=$1
for tool in xvfb-run xdotool openbox import; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
cd "$(dirname "$0")/../../examples" || exit 1
pixels=$(mktemp) && ready=$(mktemp -u) || exit 1
trap 'rm -f "$pixels" "$ready"' EXIT

# QT_QPA_PLATFORM is cleared so that Qt really talks to the X server.
env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
    openbox --startup "touch $2" >/dev/null 2>&1 &
    manager=$!
    while [ ! -e "$2" ]; do sleep 0.1; done
    "$1" drawing.vek 60 >/dev/null &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "^Drawing\$" | head -n 1)
    pixel() { import -window "$window" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null | sed -n "2s/.*#\([0-9A-F]\{6\}\).*/\1/p"; }
    xdotool windowactivate --sync "$window" mousemove --window "$window" --sync 30 8 sleep 0.2 mousedown 1
    for x in $(seq 40 10 200); do xdotool mousemove --window "$window" --sync "$x" 8; sleep 0.05; done
    xdotool sleep 0.2 mouseup 1 sleep 0.3
    for y in 5 6 8 10 11; do echo "105,$y $(pixel 105 $y)"; done
    xdotool key --clearmodifiers alt+F4
    wait "$program"
    kill "$manager"' sh "$vek" "$ready" >"$pixels"

expected="105,5 FFFFFF
105,6 C80078
105,8 C80078
105,10 C80078
105,11 FFFFFF"
if [ "$(cat "$pixels")" != "$expected" ]; then
    printf 'pixels expected:\n%s\ngot:\n%s\n' "$expected" "$(cat "$pixels")"
    exit 1
fi
