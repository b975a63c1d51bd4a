#!/usr/bin/env bash
# Ctrl-C under `on interrupt break` ends a program on the terminal screen as an error does: the
# closing pause, then the terminal back in its normal mode (echo, line editing) with the report on
# the normal screen.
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
finish_test
