#!/bin/sh
# Under a real X server with a window manager, a user works the settings example: clicks the
# second tab, picks a green on the colour control there, and closes the window. The program
# reports the picked colour as it happens and reads the shown tab and the colour at the end.
# Usage: settings_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
vek=$(realpath "$1")
. "$(dirname "$0")/under_x.sh"
cd "$(dirname "$0")/../../examples" || exit 1
output=$(mktemp) || exit 1
trap 'rm -f "$output"' EXIT

# Places in the window's content: the second tab, and the green ramp of the colour control on
# its page at the value 128 (the tab view at 10,10, its page below the tabs, the box at 10,10 in
# the page, its inner view at 5,10, the control at 10,10 in that, its green ramp 46 pixels to the
# right and 14 to 25 down). The program closes its window itself after 20 seconds.
under_x '
    "$1" settings.vek 20 >"$2" &
    program=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Settings$" | head -n 1)
    xdotool windowactivate --sync "$window"
    xdotool mousemove --window "$window" 160 20 click 1
    xdotool mousemove --window "$window" 211 86 click 1
    xdotool key --clearmodifiers alt+F4
    wait "$program"' "$vek" "$output"

fail() {
    printf '%s\ngot:\n%s\n' "$1" "$(cat "$output")"
    exit 1
}
grep -q '^Page 2$' "$output" || fail "the click on the second tab did not show it"
picked=$(sed -n 's/^Changed: highlight:255:\([0-9]*\):0$/\1/p' "$output")
[ -n "$picked" ] || fail "the colour control did not report the picked colour"
# A pixel or two off on the ramp is a value or two off.
[ "$picked" -ge 124 ] && [ "$picked" -le 132 ] || fail "the picked green is $picked, not about 128"
grep -q "^Highlight 255 $picked 0$" "$output" || fail "the program read another colour than the one reported"
