#!/usr/bin/env bash
# A small console game, played through the keyboard: a maze drawn in colours, a player moved with
# the cursor keys, walls found by reading the screen back, a clock kept by inkey$'s time limit.
source "$(dirname "$0")/tmux_driver.sh" "$1"

start star_hunt <<'EOF_PROGRAM'
// Star hunt: walk the @ to the * with the cursor keys; walls stop you, q gives up. The clock
// ticks while you think: inkey$ waits half a second for each key.
data "##########"
data "#@   #   #"
data "# ## # # #"
data "#  #   #*#"
data "##########"
clear screen
for row = 0 to 4
    read line$
    for col = 0 to len(line$) - 1
        c$ = mid$(line$, col + 1, 1)
        if c$ = "#" then
            print colour("blue", "blue") at(col, row) c$;
        elsif c$ = "*" then
            print colour("yellow") at(col, row) c$;
        elsif c$ = "@" then
            x = col
            y = row
            print colour("green") at(x, y) c$;
        endif
    next col
next row
moves = 0
ticks = 0
repeat
    print at(0, 6) "moves: ", moves, "  time: ", int(ticks / 2), "s  ";
    key$ = inkey$(0.5)
    dx = 0
    dy = 0
    if key$ = "" ticks = ticks + 1
    if key$ = "left" dx = -1
    if key$ = "right" dx = 1
    if key$ = "up" dy = -1
    if key$ = "down" dy = 1
    // The cell ahead, from the screen itself: "1,1:" and then its character.
    ahead$ = mid$(getscreen$(x + dx, y + dy, x + dx, y + dy), 5, 1)
    if (dx <> 0 or dy <> 0) and ahead$ <> "#" then
        print at(x, y) " ";
        x = x + dx
        y = y + dy
        moves = moves + 1
        print colour("green") at(x, y) "@";
    endif
until (ahead$ = "*" or key$ = "q")
if ahead$ = "*" then
    print reverse at(0, 8) "You found the star in ", moves, " moves!"
else
    print at(0, 8) "You gave up."
endif
EOF_PROGRAM
wait_for "moves: 0"
check "the walls" "##########|#@   #   #|# ## # # #|#  #   #*#|##########" "$(screen | head -n 5 | paste -sd'|')"
check "the colours of a wall, the player and the star" "blue/blue green/black yellow/black" \
    "$(cell_style 0 0) $(cell_style 1 1) $(cell_style 8 3)"
# Two steps into walls first, then the way to the star, typed in one go.
type_keys Up Left Right Right Right Down Down Right Right Up Up Right Right Down Down
wait_for "You found the star in"
check "the steps into walls do not count" "You found the star in 13 moves!" "$(row_text 8)"
check "the player stands where the star was" "@|green/black" "$(row 3 | cut -c9)|$(cell_style 8 3)"
check "the player left no trace" "#    #   #" "$(row_text 1)"
check "exit status" 0 "$(finish_program)"
finish_test
