#!/bin/sh
# A GUI program read from a FIFO runs: its signature is taken from the text already read, the FIFO
# is not opened again.
# Usage: fifo_program.sh VEK
set -u
vek=$1
fifo=$(mktemp -u) && mkfifo "$fifo" && runtime=$(mktemp -d) || exit 1
trap 'rm -rf "$fifo" "$runtime"' EXIT
# A runtime directory of its own: another run of this test elsewhere uses the same signature.
export XDG_RUNTIME_DIR="$runtime"
printf '%s\n' '// MIMETYPE "application/x-vnd.vek-test-fifo"' \
    'window open 0,0 to 99,99, "Main", "Main"' \
    'print message send "application/x-vnd.vek-test-fifo", "through the fifo"' \
    'print message$' 'window close "Main"' >"$fifo" &
output=$(timeout 20 "$vek" "$fifo")
expected="0
_Scripting:through the fifo|"
if [ "$output" != "$expected" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$output"
    exit 1
fi
