#!/usr/bin/env bash
# A line feed printed on the last row scrolls the screen up one row; so does text that runs past
# the end of the last row.
source "$(dirname "$0")/tmux_driver.sh" "$1"

start scrolling <<'EOF_PROGRAM'
clear screen
for i = 1 to 15
    print "line ", i
next i
print "ready.";
k$ = inkey$
print
print at(30, 11) "0123456789abcdef";
k$ = inkey$
EOF_PROGRAM
wait_for "ready."
expected=""
for ((i = 5; i <= 15; ++i)); do expected+="line $i|"; done
check "fifteen lines on twelve rows: the first four scrolled away" "${expected}ready." \
    "$(screen | sed 's/ *$//' | paste -sd'|')"
type_keys x
wait_for "abcdef"
check "text running past the last row" "line 7|                              0123456789|abcdef" \
    "$(row_text 0)|$(row_text 10)|$(row_text 11)"
type_keys x
check "exit status" 0 "$(finish_program)"
finish_test
