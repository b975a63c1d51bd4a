#!/bin/sh
# Under a real X server with a window manager: a user clicks a tab view's second tab, picks a
# green on the colour control on that page and closes the window. In the window's coordinates the
# second tab spans x 120 to 219 (tabs are 100 wide, the tab view is at 10,10), and the green ramp,
# one pixel a value, starts at x 83 (the tab view at 10 with its frame of 2, the box at 10 in the
# page, its inner view at 5, the control at 10 in that, its ramps 46 to the right of it) and lies
# 14 to 25 pixels below the control's top, which is 10 below the top of the box's inner view, 5
# below the box's label.
# Usage: settings_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" settings_page.vek "vek settings test" "highlight:255:128:0
Main:_QuitRequested
2 128" \
    mousemove --window %1 --sync 160 20 click 1 \
    mousemove --window %1 --sync 211 96 click 1 \
    key --clearmodifiers alt+F4
