#!/bin/sh
# Under a real X server: peek("desktopwidth") and peek("desktopheight") are the screen's size,
# before the program has a window and with one.
# Usage: desktop_size_under_x.sh VEK    (exit code 77: xvfb-run is missing)
set -u
vek=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
cd "$(dirname "$0")/programs" || exit 1
output=$(env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" "$vek" desktop_size.vek)
status=$?
expected="1024 768
1024 768"
[ "$status" -eq 0 ] || { echo "exit code $status"; exit 1; }
if [ "$output" != "$expected" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$output"
    exit 1
fi
