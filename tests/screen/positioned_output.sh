#!/usr/bin/env bash
# print at places text at a column and row: negative coordinates count as 0, larger ones stop at
# the last column and row; clear screen wipes what was there; peek gives the screen's size.
source "$(dirname "$0")/tmux_driver.sh" "$1"

start positioned <<'EOF_PROGRAM'
print "printed before the screen"
clear screen
print at(5, 5) "wiped"
clear screen
print at(0, 0) "A";
print at(-5, 3) "B";
print at(3, -2) "C";
print at(100, 5) "D";
print at(3, 100) "E";
print at(10, 7) "F", 12;
print 34
print "G"
print at(0, 9) peek("screenwidth"), peek("Screenheight");
print at(0, 10) "ready.";
k$ = inkey$
EOF_PROGRAM
wait_for "ready."
check "the text printed before 'clear screen' is gone" "" "$(screen | grep -F 'printed before' || true)"
check "the second 'clear screen' wiped the first one's text" "" "$(screen | grep -F 'wiped' || true)"
check "row 0: at(0, 0), and at(3, -2) on the same row" "A  C" "$(row_text 0)"
check "row 3: a negative column is column 0" "B" "$(row_text 3)"
check "row 5: a column beyond the screen is the last one" "D" "$(row 5 | cut -c40)"
check "row 11: a row beyond the screen is the last one" "   E" "$(row_text 11)"
check "row 7: the print list continues where at() put it" "          F12 34" "$(row_text 7)"
check "row 8: the next print starts on the next row" "G" "$(row_text 8)"
check "row 9: peek gives the pane's size" "$PANE_WIDTH $PANE_HEIGHT" "$(row_text 9)"
type_keys x
check "exit status" 0 "$(finish_program)"
finish_test
