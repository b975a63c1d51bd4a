#!/bin/bash
# What a GUI program prints reaches a pipe before the program waits for events, not at its end.
# Usage: piped_output.sh VEK
set -u
vek=$1
cd "$(dirname "$0")/programs" || exit 1
exec 3< <(exec "$vek" prints_then_waits.vek)
program=$!
trap 'kill "$program" 2>/dev/null' EXIT
if ! read -r -t 5 line <&3; then
    echo "nothing arrived within 5 seconds"
    exit 1
fi
if [ "$line" != ready ]; then
    echo "expected \"ready\", got \"$line\""
    exit 1
fi
