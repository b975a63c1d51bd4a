#!/usr/bin/env bash
# inkey$ names every key: cursor and editing keys, function keys, the keypad's enter, control
# characters, printable characters (UTF-8 ones too), codes without a name of their own, and codes
# beyond naming.
source "$(dirname "$0")/tmux_driver.sh" "$1"

# The pane's terminal type, plus the keys it lacks: F0, F13 to F24, clear, insert line, keypad
# enter, an extended key (which curses numbers beyond the named codes) and ^H as the backspace
# key, so that the byte 127 stands for itself.
cat >"$WORK/vek-test.terminfo" <<'EOF_TERMINFO'
vek-test|screen with every key that inkey$ names,
	kbs=^H, kf0=\E[10~, kf13=\E[41~, kf14=\E[42~, kf15=\E[43~, kf16=\E[44~, kf17=\E[45~,
	kf18=\E[46~, kf19=\E[47~, kf20=\E[48~, kf21=\E[49~, kf22=\E[50~, kf23=\E[51~, kf24=\E[52~,
	kclr=\E[60~, kil1=\E[61~, kent=\EOM, kUP5=\E[62~,
	use=screen,
EOF_TERMINFO
tic -x -o "$WORK/terminfo" "$WORK/vek-test.terminfo"

# How each key is typed (a tmux key name, literal text, or the terminal's sequence for a
# capability) and the name that inkey$ gives it.
keys=(
    "key Up up" "key Down down" "key Left left" "key Right right" "key Home home" "key End end"
    "key C-h backspace" "key IC ins" "capability kil1 ins" "key DC del" "key BSpace del"
    "capability kclr clear" "key NPage scrndown" "key PPage scrnup"
    "key Enter enter" "key C-j enter" "capability kent enter" "key Tab tab" "key Escape esc"
    "capability kf0 f0" "key F1 f1" "key F4 f4" "key F5 f5" "key F12 f12"
    "capability kf13 f13" "capability kf20 f20" "capability kf24 f24"
    "literal a a" "literal Z Z" "literal 7 7" "literal ~ ~" "literal $ $" "literal é é" "literal 日 日"
    "key C-a key1" "key C-b key2" "key BTab key161" "capability kUP5"
)

start keys "TERMINFO=$WORK/terminfo TERM=vek-test $(printf %q "$VEK") keys.vek ${#keys[@]}" <<'EOF_PROGRAM'
clear screen
keys = val(peek$("argument"))
open #1, "keys.txt", "w"
for i = 1 to keys
    print at(0, 0) "ready ", i, ".";
    k$ = inkey$
    print #1 k$
next i
close #1
print at(0, 1) "done.";
EOF_PROGRAM

expected=""
for i in "${!keys[@]}"; do
    read -r how what name <<<"${keys[$i]}"
    wait_for "ready $((i + 1))."
    case $how in
        key) type_keys "$what" ;;
        literal) type_keys -l "$what" ;;
        capability) type_keys -l "$(TERMINFO=$WORK/terminfo tput -T vek-test "$what")" ;;
    esac
    expected+="${name:-}"$'\n'
done
wait_for "done."
# The dot keeps the empty name of the last key from vanishing with the final line feeds.
check "the key names, one per key" "$expected." "$(cat "$WORK/keys.txt"; echo .)"
check "exit status" 0 "$(finish_program)"
finish_test
