#!/bin/sh
# Runs a program as a user would, under a real X server with a window manager: once the program's
# window (found by its title) is shown and active, xdotool works it with the given command words,
# in which %1 is the window; then the program's output must be the expected text.
# Usage: under_x.sh VEK PROGRAM TITLE EXPECTED XDOTOOL-WORDS...
#   PROGRAM is run from tests/gui/programs, with the arguments that follow it in the same word,
#   separated by blanks; exit code 77: xvfb-run, xdotool or openbox is missing.
set -u
vek=$1 program=$2 title=$3 expected=$4
shift 4
for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
cd "$(dirname "$0")/programs" || exit 1
output=$(mktemp) && ready=$(mktemp -u) || exit 1
trap 'rm -f "$output" "$ready"' EXIT

# QT_QPA_PLATFORM is cleared so that Qt really talks to the X server.
# The window manager is ready when it runs its start-up command.
env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
    openbox --startup "touch $3" >/dev/null 2>&1 &
    manager=$!
    while [ ! -e "$3" ]; do sleep 0.1; done
    "$1" $4 >"$2" &
    program=$!
    title=$5
    shift 5
    xdotool search --sync --onlyvisible --name "$title" windowactivate --sync %1 "$@"
    wait "$program"
    kill "$manager"' sh "$vek" "$output" "$ready" "$program" "$title" "$@"

if [ "$(cat "$output")" != "$expected" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$(cat "$output")"
    exit 1
fi
