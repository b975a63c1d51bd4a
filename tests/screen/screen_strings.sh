#!/usr/bin/env bash
# getscreen$ reads a rectangle as a screen string (header, then the cells column by column, with
# cells outside the screen as " blbl"), whichever corners it is given; putscreen writes one back
# at another place, skips cells that fall off the screen, blanks the cells a short string lacks,
# and leaves the cursor after the last cell. A string without its header is an error.
source "$(dirname "$0")/tmux_driver.sh" "$1"

start strings <<'EOF_PROGRAM'
clear screen
print colour("red", "blue") at(1, 1) "ab";
print colour("yellow", "magenta") at(1, 2) "c";
s$ = getscreen$(1, 1, 2, 2)
print colour("cyan", "red") at(20, 5) "PQ";
print colour("cyan", "red") at(20, 6) "RS";
open #1, "strings.txt", "w"
print #1 s$
print #1 getscreen$(2, 2, 1, 1)
print #1 getscreen$(38, 0, 41, 0)
putscreen s$, 10, 5
print "Z";
print #1 getscreen$(10, 5, 11, 6)
putscreen s$, 39, 8
putscreen "2,2:x:Gre:Bla", 20, 5
putscreen "3,1:d:Foo:Bla,e:Cya:Whi", 30, 3
close #1
print at(0, 10) "ready.";
k$ = inkey$
EOF_PROGRAM
wait_for "ready."
original="2,2:a:Red:Blu,c:Yel:Mag,b:Red:Blu, :Whi:Bla"
check "the strings written by the program" \
    "$original|$original|4,1: :Whi:Bla, :Whi:Bla, blbl blbl|$original" "$(paste -sd'|' "$WORK/strings.txt")"
check "the copy's text" "ab|c Z" "$(row 5 | cut -c11-12)|$(row 6 | cut -c11-13)"
check "the copy's colours" "red/blue red/blue yellow/magenta white/black" \
    "$(cell_style 10 5) $(cell_style 11 5) $(cell_style 10 6) $(cell_style 11 6)"
check "the cursor after the copy, in the standard colours" "white/black" "$(cell_style 12 6)"
check "a copy at the right edge keeps its first column" "a|red/blue" "$(row 8 | cut -c40)|$(cell_style 39 8)"
check "a one-cell string blanks the rest of its rectangle" "x |  " "$(row 5 | cut -c21-22)|$(row 6 | cut -c21-22)"
check "the blanks lose the colours that were there" "green/black white/black" "$(cell_style 20 5) $(cell_style 21 6)"
check "an unknown colour name counts as white" "de |white/black cyan/white" \
    "$(row 3 | cut -c31-33)|$(cell_style 30 3) $(cell_style 31 3)"
type_keys x
check "exit status" 0 "$(finish_program)"

for malformed in "garbage" "2,2" "2;2:a:Whi:Bla" ",1:a:Whi:Bla" "-1,1:a:Whi:Bla" ""; do
    start malformed "$(printf %q "$VEK") malformed.vek 2>errors.txt" <<EOF_PROGRAM
clear screen
putscreen "$malformed", 0, 0
EOF_PROGRAM
    check "putscreen \"$malformed\": exit status" 1 "$(finish_program)"
    check "putscreen \"$malformed\": the report" "---Error in malformed.vek, line 2: illegal screen string" \
        "$(head -n 1 "$WORK/errors.txt")"
done
finish_test
