#!/usr/bin/env bash
# Ctrl-C under `on interrupt break` ends a program on the terminal screen as an error does: the
# closing pause, then the terminal back in its normal mode (echo, line editing) with the report on
# the normal screen. While input waits for a line the interrupt key acts as everywhere else: it
# ends the program, is reported, or is ignored; Ctrl-Z suspends the program and `fg` brings it
# back with its screen.
source "$(dirname "$0")/tmux_driver.sh" "$1"

# The terminal's modes after vek has ended, from the same pane; the exit status is vek's.
start interrupted "$(printf %q "$VEK") interrupted.vek; status=\$?; stty -a >stty.txt; (exit \$status)" <<'EOF_PROGRAM'
on interrupt break
clear screen
print at(3, 2) "drawn"
sub wait_for_key$()
  return inkey$
end sub
k$ = wait_for_key$()
print at(3, 4) "not reached";
EOF_PROGRAM
wait_for "drawn"
type_keys C-c
wait_for "---Program done, press RETURN---"
check "nothing after the interrupt" "" "$(screen | grep -F 'not reached' || true)"
type_keys Enter
check "exit status after the interrupt" 1 "$(exit_status)"
check "the report on the normal screen" \
    "---Fatal in interrupted.vek, line 5: keyboard interrupt, cannot proceed.|---Dump: sub wait_for_key\$() called in interrupted.vek,7|---Immediate exit to system, due to a fatal error." \
    "$(screen -J -S - | grep -F -e '---Fatal' -e '---Dump' -e '---Immediate' | paste -sd'|')"
check "the terminal's modes afterwards" "icanon echo" \
    "$(grep -o -w -e '-\?echo' -e '-\?icanon' "$WORK/stty.txt" | paste -sd' ')"

# Ctrl-C while input waits, under each handling, its fields apart by "@": the statement, the keys
# typed after it, whether the closing pause comes, the exit status, and the report.
typed_cases=(
    "on interrupt break@@pause@1@---Fatal in typing.vek, line 4: keyboard interrupt, cannot proceed."
    "@@@1@"
    "on interrupt continue@'c Enter@pause@0@"
)
for case in "${typed_cases[@]}"; do
    IFS='@' read -r handling keys pause status report <<<"$case"
    start typing "$(printf %q "$VEK") typing.vek; status=\$?; stty -a >stty.txt; (exit \$status)" <<EOF_PROGRAM
$handling
clear screen
print at(3, 2) "drawn"
line input at(3, 4) "name? " n\$
print at(0, 6) "got ", n\$;
EOF_PROGRAM
    wait_for "name? "
    type_keys -l "ab"
    wait_for "name? ab"
    type_keys C-c
    for key in $keys; do
        if [[ $key == "'"* ]]; then type_keys -l "${key#\'}"; else type_keys "$key"; fi
    done
    if [[ $pause ]]; then
        wait_for "---Program done, press RETURN---"
        check "${handling:-no handling}: the line as typed, and the program went on only where it ignores the key" \
            "   name? ab${keys:+c}|${keys:+got abc}" "$(row_text 4)|$(row_text 6 | sed 's/---Program done.*//')"
        type_keys Enter
    fi
    check "${handling:-no handling}: exit status" "$status" "$(exit_status)"
    check "${handling:-no handling}: the report" "$report" \
        "$(screen -J -S - | grep -F -e '---Fatal' | paste -sd'|')"
    check "${handling:-no handling}: the terminal's modes afterwards" "icanon echo" \
        "$(grep -o -w -e '-\?echo' -e '-\?icanon' "$WORK/stty.txt" | paste -sd' ')"
done

# Ctrl-Z while input waits, in a shell with job control: the shell takes over, and fg brings the
# program back with its screen and the line typed so far, to go on typing; twice. Once for a
# console program, and once for one that may open windows, which runs on a thread of its own.
for may_open_windows in "" "if 0 window open 10, 10 to 100, 100, \"w\", \"never\""; do
    start suspended "env PS1='shell> ' bash --norc --noprofile -i" <<EOF_PROGRAM
$may_open_windows
clear screen
print at(3, 2) "drawn 日本"
line input at(3, 4) "name? " n\$
print at(3, 6) "read ", n\$
EOF_PROGRAM
    what=${may_open_windows:+a program that may open windows}
    what=${what:-a console program}
    wait_for "shell> "
    type_keys -l "$(printf %q "$VEK") suspended.vek"
    type_keys Enter
    typed=""
    for part in ab 日; do
        wait_for "name? $typed"
        type_keys -l "$part"
        typed+=$part
        wait_for "name? $typed"
        type_keys C-z
        wait_for "Stopped"
        check "$what: the shell's screen while the program is suspended" "" "$(screen | grep -F 'drawn' || true)"
        type_keys -l "clear; fg"
        type_keys Enter
        wait_for "drawn 日本"
        check "$what: the program's screen back" "   drawn 日本||   name? $typed" \
            "$(row_text 2)|$(row_text 3)|$(row_text 4)"
    done
    type_keys -l "c"
    type_keys Enter
    wait_for "read"
    check "$what: typing goes on in the line" "   read ab日c" "$(row_text 6)"
    type_keys Enter
    type_keys -l 'echo "vek ended: $?"'
    type_keys Enter
    wait_for "vek ended: 0"
done
finish_test
