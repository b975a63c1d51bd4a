#!/bin/sh
# Runs a program as a user would, under a real X server with a window manager: once the program's
# window (found by its title) is shown and active, xdotool works it with the given command words,
# in which %1 is the window; then the program's output must be the expected text.
# Usage: under_x.sh VEK PROGRAM TITLE EXPECTED XDOTOOL-WORDS...
#   PROGRAM is run from tests/gui/programs, with the arguments that follow it in the same word,
#   separated by blanks; exit code 77: xvfb-run, xdotool or openbox is missing.
set -u
. "$(dirname "$0")/x_session.sh"
vek=$1 program=$2 title=$3 expected=$4
shift 4
require_x_tools
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) || exit 1
trap 'rm -f "$output"' EXIT

with_window_manager '
    "$1" $3 >"$2" &
    program=$!
    title=$4
    shift 4
    xdotool search --sync --onlyvisible --name "$title" windowactivate --sync %1 "$@"
    wait "$program"' "$vek" "$output" "$program" "$title" "$@"
same_output "$expected" "$output"
