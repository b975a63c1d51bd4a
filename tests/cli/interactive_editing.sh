#!/usr/bin/env bash
# A program typed at a terminal is edited as in a shell: Left and Backspace change the line, Up
# brings back a line typed before. Piped in, the same keys would be bytes of the program
# (tests/cli/stdin_program.sh keeps that as it was).
source "$(dirname "$0")/../screen/tmux_driver.sh" "$1"
PANE_WIDTH=60
PANE_HEIGHT=20

start typed "$(printf %q "$VEK"); echo \$? >exit_status" </dev/null
wait_for "type RETURN twice when done"
type_keys -l 'print 6*7'
type_keys Enter Up Left Left BSpace
type_keys -l 8
type_keys Enter Enter
wait_for "56"
check "the recalled line, changed in its middle, ran after the first" "print 6*7|print 8*7|42|56" \
    "$(screen | grep -E '^(print|[0-9])' | tr '\n' '|' | sed 's/|$//')"
check "exit status" 0 "$(exit_status)"
finish_test
