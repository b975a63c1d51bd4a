#!/usr/bin/env bash
# The screen shows a program's texts as UTF-8 and counts cells as the terminal does: a wide
# character takes two cells, a combining mark none, a control character two (^X); a byte that is
# not UTF-8 shows as U+FFFD in one cell, and the cells after it stay in their place. getscreen$
# sees the same cells (the right half of a wide character has no character of its own), and
# putscreen puts them back exactly, halves cut off by the rectangle's edges included. Numbers are
# still written and read with a decimal point, in a locale that writes a comma.
source "$(dirname "$0")/tmux_driver.sh" "$1"
PANE_HEIGHT=20

# One case per row, its fields apart by "@": statements (R stands for the row), the cells the
# text takes, what the pane shows, and getscreen$'s characters of those cells ("-" for a right
# half, "~" for a blank). The program prints "#" right after the cells it counted: on the pane it
# must follow the text.
cases=(
    'print at(0, R) "日本|";@5@日本|@日 - 本 - |'
    'print at(0, R) "café|";@5@café|@c a f é |'
    'print at(0, R) "cafe" + chr$(204) + chr$(129) + "|";@5@'$'cafe\xcc\x81''|@c a f '$'e\xcc\x81'' |'
    'print at(0, R) "😀ß€|";@5@😀ß€|@😀 - ß € |'
    'print at(0, R) "a" + chr$(255) + "b|";@4@a�b|@a � b |'
    'print at(0, R) "x" + chr$(230) + chr$(151) + "y|";@5@x��y|@x � � y |'
    'print at(0, R) chr$(194) + chr$(133) + chr$(128) + "|";@3@��|@� � |'
    'print at(0, R) "a" + chr$(1) + "b|";@5@a^Ab|@a ^ A b |'
    'print at(0, R) "日本|"; : print at(1, R) "x";@5@ x本|@~ x 本 - |'
    'print at(0, R) "e"; : print chr$(204) + chr$(129) + "|";@2@'$'e\xcc\x81''|@'$'e\xcc\x81'' |'
)

# The cells of one row as getscreen$ writes them, all in the standard colours.
cells_string() {
    local count=0 cells="" token character
    for token in $1; do
        case $token in
            -) character="" ;;
            "~") character=" " ;;
            *) character=$token ;;
        esac
        cells+="$character:Whi:Bla,"
        count=$((count + 1))
    done
    echo "$count,1:${cells%,}"
}

program="clear screen"$'\n'"open #1, \"cells.txt\", \"w\""$'\n'
for row in "${!cases[@]}"; do
    IFS='@' read -r statements width _ <<<"${cases[$row]}"
    program+="${statements//R/$row}"$'\n'
    program+="print at($width, $row) \"#\";"$'\n'
    program+="print #1 getscreen\$(0, $row, $((width - 1)), $row)"$'\n'
done
wide_row=${#cases[@]}
half_row=$((wide_row + 2))
program+=$(
    cat <<EOF_PROGRAM
print at(39, $wide_row) "日|";
print at(0, $half_row) "a日b本c";
t\$ = getscreen\$(2, $half_row, 4, $half_row)
print #1 t\$
putscreen t\$, 2, $half_row
print at(0, $((half_row + 1))) "a日b本c"; : print at(0, $((half_row + 1))) "xxxxxxx";
putscreen t\$, 2, $((half_row + 1))
putscreen t\$, 37, $((half_row + 2))
print at(0, $((half_row + 3))) 1.5, " ", val("2.5") * 2, " ", str\$(0.25), " ", 1e-7;
input at(0, $((half_row + 4))) "number? " n
print at(20, $((half_row + 4))) n * 2;
print at(0, 19) "printed.";
k\$ = inkey\$
s\$ = getscreen\$(0, 0, 39, 18)
clear screen
putscreen s\$, 0, 0
if getscreen\$(0, 0, 39, 18) = s\$ print #1 "the same cells"
close #1
print at(0, 19) "again.";
k\$ = inkey\$
EOF_PROGRAM
)

# A locale that writes numbers with a comma, where there is one.
number_locale=C.UTF-8
if locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then number_locale=de_DE.UTF-8; fi
start utf8 "LC_ALL=$number_locale $(printf %q "$VEK") utf8.vek" <<<"$program"

check_rows() {
    local row statements width shown cells
    for row in "${!cases[@]}"; do
        IFS='@' read -r statements width shown _ <<<"${cases[$row]}"
        check "$1: $statements" "$shown#" "$(row_text "$row")"
    done
    check "$1: a wide character at the last column goes to the next row" "|日|" \
        "$(row "$wide_row" | sed 's/^ *//')|$(row_text $((wide_row + 1)))"
    check "$1: a putscreen of the cells between two wide characters' halves, in place" "a日b本c" "$(row_text "$half_row")"
    check "$1: the same over other text: the half without its character is a blank" "xx b本x" \
        "$(row_text $((half_row + 1)))"
    check "$1: the same at the right edge: the wide character that does not fit is a blank" \
        "$(printf '%39s' b)" "$(row $((half_row + 2)) | sed 's/ $//')"
    check "$1: numbers keep the decimal point" "1.5 5 0.25 1e-07|$(printf "%-20s7" "number? 3.5")" \
        "$(row_text $((half_row + 3)))|$(row_text $((half_row + 4)))"
}

wait_for "number? "
type_keys -l "3.5"
type_keys Enter
wait_for "printed."
check_rows "printed"
expected_cells=""
for row in "${!cases[@]}"; do
    IFS='@' read -r _ _ _ cells <<<"${cases[$row]}"
    expected_cells+="$(cells_string "$cells")"$'\n'
done
type_keys x
wait_for "again."
check_rows "restored by putscreen"
check "getscreen\$ of each case, of the cells between halves, and after the round trip" \
    "${expected_cells}3,1::Whi:Bla,b:Whi:Bla,本:Whi:Bla"$'\n'"the same cells" "$(cat "$WORK/cells.txt")"
type_keys x
check "exit status" 0 "$(finish_program)"
finish_test
