#!/usr/bin/env bash
# A report made while the screen is on goes to the terminal's normal screen: the program's screen
# comes back unchanged afterwards, and the report is there to read once the program has ended.
# An error ends the program through the closing pause, on the program's screen.
source "$(dirname "$0")/tmux_driver.sh" "$1"

start note "$(printf %q "$VEK") -infolevel note note.vek" <<'EOF_PROGRAM'
clear screen
print at(3, 2) colour("green") "before";
x = 1 / 0
print at(3, 4) "after";
k$ = inkey$
EOF_PROGRAM
wait_for "after"
check "the screen after a note: its text" "   before||   after" "$(row_text 2)|$(row_text 3)|$(row_text 4)"
check "the screen after a note: its colours" "green/black" "$(cell_style 3 2)"
check "the note is not on the program's screen" "" "$(screen | grep -F 'Division' || true)"
type_keys x
check "exit status after a note" 0 "$(finish_program)"
check "the note on the normal screen" "---Note in note.vek, line 3: Division by zero, set to 1.79769e+308" \
    "$(screen -J -S - | grep -F 'Division')"

start error <<'EOF_PROGRAM'
clear screen
print at(3, 2) "drawn"
print colour("purple") "x"
print at(3, 4) "not reached";
EOF_PROGRAM
wait_for "---Program done, press RETURN---"
check "the program's screen at the closing pause" "   drawn|---Program done, press RETURN---" \
    "$(row_text 2)|$(row_text 3)"
check "the closing pause shows no report and nothing after the error" "" \
    "$(screen | grep -F -e 'purple' -e 'not reached' || true)"
type_keys Enter
check "exit status after an error" 1 "$(exit_status)"
check "the error on the normal screen" \
    "---Error in error.vek, line 3: unknown foreground colour: 'purple'|---Error: Program stopped due to an error" \
    "$(screen -J -S - | grep -F -e '---Error' | paste -sd'|')"

# The exit statement ends the program at once, without the closing pause.
start leave <<'EOF_PROGRAM'
clear screen
print "leaving"
exit 3
EOF_PROGRAM
check "exit status of 'exit 3'" 3 "$(exit_status)"
check "no closing pause after exit" "" "$(screen | grep -F 'Program done' || true)"
finish_test
