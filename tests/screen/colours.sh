#!/usr/bin/env bash
# print colour and print reverse: every colour name and short name in any case, foreground on
# background, the standard background when only a foreground is given, reverse video as the
# standard colours exchanged, and the standard colours again after each print; reverse video for
# all of them on a terminal without colours. Unknown names stop the program.
source "$(dirname "$0")/tmux_driver.sh" "$1"

start colours <<'EOF_PROGRAM'
clear screen
dim name$(8)
n = token("black,white,red,blue,green,yellow,cyan,magenta", name$(), ",")
for i = 1 to 8
    print colour(name$(i), name$(9 - i)) at(i - 1, 0) "x";
    print colour(upper$(left$(name$(i), 3))) at(i - 1, 1) "y";
next i
print colour("Red", "bla") at(0, 2) "r", "s";
print "t"
print reverse at(0, 3) "v";
print at(0, 4) reverse "a";
print at(1, 4) colour("CYAN") "b";
print at(2, 4) colour("green", "Yellow") "c";
print at(0, 5) "ready.";
k$ = inkey$
EOF_PROGRAM
wait_for "ready."
curses_names=(black white red blue green yellow cyan magenta)
for i in "${!curses_names[@]}"; do
    on=${curses_names[$((7 - i))]}
    check "colour(${curses_names[$i]}, $on)" "${curses_names[$i]}/$on" "$(cell_style "$i" 0)"
    # Black on black is pair 0, which is the terminal's own colours.
    ((i == 0)) && expected=white/black || expected=${curses_names[$i]}/black
    check "colour of the short name ${curses_names[$i]:0:3} in capitals, on the standard background" \
        "$expected" "$(cell_style "$i" 1)"
done
check "the colour lasts for the whole print list" "red/black" "$(cell_style 1 2)"
check "the next print is in the standard colours" "white/black" "$(cell_style 2 2)"
check "reverse shows the standard colours exchanged" "black/white" "$(cell_style 0 3)"
check "at() before reverse" "black/white" "$(cell_style 0 4)"
check "at() before a foreground colour" "cyan/black" "$(cell_style 1 4)"
check "at() before both colours" "green/yellow" "$(cell_style 2 4)"
check "the text of the print lists" "rst|v|abc" "$(row_text 2)|$(row_text 3)|$(row_text 4)"
type_keys x
check "exit status" 0 "$(finish_program)"

# A terminal without colours shows every colour as reverse video, and screen strings name none.
start no_colours "TERM=vt100 $(printf %q "$VEK") no_colours.vek" <<'EOF_PROGRAM'
clear screen
print colour("red") at(0, 0) "r";
print colour("purple", "any name") "p";
print reverse "v";
print "n"
print getscreen$(0, 0, 1, 0)
print "ready.";
k$ = inkey$
EOF_PROGRAM
wait_for "ready."
check "without colours: colour and reverse in reverse video, then normal" \
    "default/default reverse|default/default reverse|default/default reverse|default/default" \
    "$(cell_style 0 0)|$(cell_style 1 0)|$(cell_style 2 0)|$(cell_style 3 0)"
check "without colours: the screen string" "2,1:r:???:???,p:???:???" "$(row_text 1)"
type_keys x
check "without colours: exit status" 0 "$(finish_program)"

for unknown in 'colour("purple") "x"|foreground colour: '"'purple'" \
               'colour("red", "Navy") "x"|background colour: '"'Navy'" \
               'colour("bl") "x"|foreground colour: '"'bl'"; do
    statement=${unknown%%|*}
    start unknown_colour "$(printf %q "$VEK") unknown_colour.vek 2>errors.txt" <<EOF_PROGRAM
clear screen
print $statement
print "not reached"
EOF_PROGRAM
    check "print $statement: exit status" 1 "$(finish_program)"
    check "print $statement: the report" "---Error in unknown_colour.vek, line 2: unknown ${unknown#*|}" \
        "$(head -n 1 "$WORK/errors.txt")"
done
finish_test
