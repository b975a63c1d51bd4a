#!/bin/sh
# Under a real X server with a window manager: a user types into an editor, uses the menus and
# keeps typing, and every key lands in the editor. In the window's coordinates the menu Edit is
# at 20,10 and its items 25 pixels apart from 30,35. The user clicks into the editor and types
# ab; chooses Edit > Insert word and picks the popup's second word, two, with the keyboard; types
# cd; chooses Edit > Nothing; types ef; opens Edit and dismisses it with Escape; types gh and ends
# the line.
# Usage: menu_then_typing_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" menu_then_typing.vek "vek menu and typing test" "Main:Edit:Insert word
Main:Edit:Nothing
abtwocdefgh" \
    mousemove --window %1 --sync 100 80 click 1 key a b \
    mousemove --window %1 --sync 20 10 click 1 sleep 0.5 mousemove --window %1 --sync 30 35 click 1 \
    sleep 1 key Down Down Return key c d \
    mousemove --window %1 --sync 20 10 click 1 sleep 0.5 mousemove --window %1 --sync 30 60 click 1 key e f \
    mousemove --window %1 --sync 20 10 click 1 sleep 0.5 key Escape key g h Return
