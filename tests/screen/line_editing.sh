#!/usr/bin/env bash
# Line input on the screen edits the line in its field: Left and Right move without erasing, Home
# and End go to the ends, Backspace and Delete erase before and after the cursor, the kill key
# erases the line, typing inserts at the cursor; UTF-8 characters are echoed and edited whole,
# wide ones in two cells, a combining mark joins the character before it. The line stays within
# the field, which runs to the end of the row, and leaves the cells it never covered alone.
source "$(dirname "$0")/tmux_driver.sh" "$1"

# One case per row, its fields apart by "@": the field's column, the keys (tmux key names, or
# literal text after a '), the line that input gives, and what its row shows afterwards.
cases=(
    "0@'abc Left Left 'X@aXbc@> aXbc"
    "0@'abc Home 'X@Xabc@> Xabc"
    "0@'abc Left Left End 'X@abcX@> abcX"
    "0@'abc Home Right DC@ac@> ac"
    "0@'abc Left BSpace@ac@> ac"
    "0@'abc Right DC@abc@> abc"
    "0@'abc C-u 'd@d@> d"
    "0@'a Tab 'b@a"$'\t'"b@> a b"
    "0@'日本語 Left BSpace@日語@> 日語"
    "0@'日x Home 'ü@ü日x@> ü日x"
    "0@'cafe '"$'\xcc\x81'"@cafe"$'\xcc\x81'"@> cafe"$'\xcc\x81'
    "30@'abcdefghij@abcdefg@                              > abcdefg"
    "30@'abcdef日@abcdef@                              > abcdef"
)

program="clear screen"$'\n'"open #1, \"lines.txt\", \"w\""$'\n'
for row in "${!cases[@]}"; do
    IFS='@' read -r column _ <<<"${cases[$row]}"
    program+="print at(0, 14) \"case $row.\";"$'\n'
    program+="line input at($column, $row) \"> \" l\$"$'\n'
    program+="print #1 l\$"$'\n'
done
form_row=${#cases[@]}
program+=$(
    cat <<EOF_PROGRAM
print at(0, $form_row) "[          ]";
print at(0, 14) "form.  ";
line input at(1, $form_row) "" l\$
print #1 l\$
close #1
print at(0, 14) "done.  ";
k\$ = inkey\$
EOF_PROGRAM
)
PANE_HEIGHT=15
start editing <<<"$program"

expected=""
for row in "${!cases[@]}"; do
    IFS='@' read -r _ keys line _ <<<"${cases[$row]}"
    wait_for "case $row."
    for key in $keys; do
        if [[ $key == "'"* ]]; then type_keys -l "${key#\'}"; else type_keys "$key"; fi
    done
    type_keys Enter
    expected+="$line"$'\n'
done
wait_for "form."
type_keys -l "abcd"
type_keys BSpace Left Left
type_keys -l "X"
type_keys Enter
wait_for "done."
for row in "${!cases[@]}"; do
    IFS='@' read -r _ keys _ shown <<<"${cases[$row]}"
    check "the row after $keys" "$shown" "$(row_text "$row")"
done
check "in a form, the field keeps what it never covered" "[aXbc      ]" "$(row_text "$form_row")"
check "the lines that input gave" "${expected}aXbc" "$(cat "$WORK/lines.txt")"
type_keys x
check "exit status" 0 "$(finish_program)"
finish_test
