#!/usr/bin/env bash
# input at and line input read a line with echo at a place on the screen; input takes the line's
# first item and leaves the rest for the next input; a line typed on the last row scrolls the
# screen up.
source "$(dirname "$0")/tmux_driver.sh" "$1"

start line_input <<'EOF_PROGRAM'
clear screen
input at(2, 3) "name? " n$
print "[", n$, "]"
input "more? " m$
print "[", m$, "]"
line input at(0, 11) "last? " l$
print "[", l$, "]";
print at(0, 0) "ready.";
k$ = inkey$
EOF_PROGRAM
wait_for "name? "
type_keys -l "ann bob"
wait_for "ann bob"
check "the typed text is echoed after the prompt" "  name? ann bob" "$(row_text 3)"
type_keys Enter
wait_for "more? "
check "input takes the first item; the next input takes the rest without a new line" \
    "[ann]|more? [bob]" "$(row_text 4)|$(row_text 5)"
wait_for "last? "
type_keys -l "to the end"
type_keys BSpace BSpace
type_keys -l "nd"
type_keys Enter
wait_for "ready."
check "line input keeps the blanks and takes the erased keys back; the screen scrolled" \
    "last? to the end|[to the end]" "$(row_text 10)|$(row_text 11)"
check "the rows above moved up with it" "  name? ann bob" "$(row_text 2)"
type_keys x
check "exit status" 0 "$(finish_program)"
finish_test
