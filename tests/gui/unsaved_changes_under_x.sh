#!/bin/sh
# Under a real X server with a window manager: a user changes the text in the notepad and the
# editor examples and closes their windows. Each asks first, in an alert whose buttons are
# Don't save, Cancel and Save (Save has the focus, Shift+Tab moves it left). In the notepad the
# user cancels, closes again and saves, and the file holds the change; in the editor the user
# cancels, closes again and chooses not to save.
# Usage: unsaved_changes_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
set -u
here=$(dirname "$0")
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
echo "old line" >"$folder/note.txt"
examples=../../../examples

# Closes the window, waits for the alert and presses the button that KEYS reach.
close_and_answer() {  # keys...
    echo key --clearmodifiers alt+F4 search --sync --onlyvisible --name '^Alert!$' windowactivate --sync %1 key "$@"
}

"$here/under_x.sh" "$1" "$examples/notepad.vek $folder/note.txt 60" "vek notepad" "Opened $folder/note.txt
Saved $folder/note.txt" \
    mousemove --window %1 --sync 300 200 click 1 key n e w space \
    $(close_and_answer shift+Tab space) \
    search --sync --onlyvisible --name "vek notepad" windowactivate --sync %1 \
    $(close_and_answer Return) || exit 1
grep -q "new " "$folder/note.txt" || { echo "the notepad did not save the change"; exit 1; }

exec "$here/under_x.sh" "$1" "$examples/editor.vek 60" "vek editor" "Left the changes unsaved." \
    mousemove --window %1 --sync 400 200 click 1 key n e w space \
    $(close_and_answer shift+Tab space) \
    search --sync --onlyvisible --name "vek editor" windowactivate --sync %1 \
    $(close_and_answer shift+Tab shift+Tab space)
