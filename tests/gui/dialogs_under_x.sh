#!/bin/sh
# Under a real X server with a window manager, a user answers a program's alert and file panels
# with the keyboard: Shift+Tab and Space press the alert's first button (the last one has the
# focus), a typed name and Return choose a file to open, Return accepts the name that the save
# panel proposes, and Return accepts the page setup, which the program then prints with into the
# PDF file its settings name. A second program pastes what the first copied to the clipboard, and
# the user closes the first program's window.
# Usage: dialogs_under_x.sh VEK    (exit code 77: xvfb-run, xdotool, openbox or pdfinfo is missing)
set -u
. "$(dirname "$0")/x_session.sh"
vek=$1
require_x_tools pdfinfo
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && pasted=$(mktemp) && folder=$(mktemp -d) || exit 1
trap 'rm -rf "$output" "$pasted" "$folder"' EXIT
echo "some notes" >"$folder/notes.txt"
printf 'vek page settings\npaper: A5\npdf: printed.pdf\n' >"$folder/page.settings"

with_window_manager '
    "$1" dialogs.vek "$4" >"$2" &
    program=$!
    # xdotool search fails when a window goes away while it looks (a panel closing), so it is
    # asked again until the window is there, for twenty seconds at most.
    activate() {  # window title
        tries=200
        until window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
            tries=$((tries - 1))
            [ $tries -gt 0 ] || { echo "no window \"$1\" appeared" >&2; return 1; }
            sleep 0.1
        done
        xdotool windowactivate --sync "$window"
    }
    activate "Alert!" && xdotool key --clearmodifiers shift+Tab space
    activate "Open" && xdotool type --delay 20 notes.txt && xdotool key --clearmodifiers Return
    activate "Save" && xdotool key --clearmodifiers Return
    activate "Page Setup" && xdotool key --clearmodifiers Return
    activate "Clipboard owner"
    "$1" paste.vek >"$3"
    xdotool key --clearmodifiers alt+F4
    wait "$program"' "$vek" "$output" "$pasted" "$folder"

status=0
check() {  # what, expected, actual
    if [ "$2" != "$3" ]; then
        printf '%s: expected:\n%s\ngot:\n%s\n' "$1" "$2" "$3"
        status=1
    fi
}
check "the answers" "1
$folder/notes.txt
$folder/copy.txt
0" "$(cat "$output")"
check "the settings kept" "paper: A5
pdf: $folder/printed.pdf" "$(grep -e paper: -e pdf: "$folder/page.settings")"
check "the printed pages" "Pages:           1" "$(pdfinfo "$folder/printed.pdf" 2>&1 | grep Pages:)"
check "the pasted text" "Grüße from the dialogs" "$(cat "$pasted")"
exit $status
