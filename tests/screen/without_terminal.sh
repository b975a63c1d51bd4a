#!/usr/bin/env bash
# The screen needs a terminal that curses can drive: without one, 'clear screen' stops the program
# with the reason at the statement's line, at once. Before 'clear screen' every screen statement
# and function stops the program too.
source "$(dirname "$0")/tmux_driver.sh" "$1"

vek=$(printf %q "$VEK")
cases=(
    "$vek no_terminal.vek </dev/null|standard input is not a terminal"
    "$vek no_terminal.vek >output.txt|standard output is not a terminal"
    "env -u TERM $vek no_terminal.vek|TERM is not set"
    "TERM=no-such-terminal $vek no_terminal.vek|unknown terminal type 'no-such-terminal'"
    "TERM=dumb $vek no_terminal.vek|terminal type 'dumb' cannot position the cursor"
)
for case in "${cases[@]}"; do
    command=${case%%|*}
    start no_terminal "$command 2>errors.txt" <<'EOF_PROGRAM'
print "before"
clear screen
print "not reached"
EOF_PROGRAM
    check "$command: exit status" 1 "$(exit_status)"
    check "$command: the report" \
        "---Error in no_terminal.vek, line 2: could not start the terminal screen: ${case#*|}" \
        "$(head -n 1 "$WORK/errors.txt")"
    check "$command: nothing after the report" "" "$(screen | grep -F -e 'not reached' -e 'Program done' || true)"
done

statements=(
    'print at(1, 1) "x"' 'print reverse "x"' 'print colour("red") "x"' 'print colour("red", "blue") "x"'
    'a$ = inkey$(1)' 'a$ = inkey$' 'inkey$' 'a$ = getscreen$(0, 0, 1, 1)' 'putscreen "1,1:a:Whi:Bla", 0, 0'
    'input at(1, 1) a$'
)
for statement in "${statements[@]}"; do
    printf '%s\nprint "not reached"\n' "$statement" >"$WORK/before_screen.vek"
    status=0
    (cd "$WORK" && "$VEK" before_screen.vek </dev/null >output.txt 2>errors.txt) || status=$?
    check "$statement before 'clear screen': exit status" 1 "$status"
    check "$statement before 'clear screen': the report" \
        "---Error in before_screen.vek, line 1: need to call 'clear screen' first" "$(head -n 1 "$WORK/errors.txt")"
    check "$statement before 'clear screen': nothing printed" "" "$(cat "$WORK/output.txt")"
done
finish_test
