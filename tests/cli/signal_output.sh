#!/usr/bin/env bash
# A signal that ends a program without on interrupt ends it as by default, with the status of that
# signal, and what it printed before is in its files and on standard output: the bytes the
# streams still held are written out first. A signal that the program was started with ignored
# stays ignored.
# Usage: signal_output.sh VEK
set -u
vek=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() {
    printf 'FAILED: %s\n' "$*"
    failures=$((failures + 1))
}

# Few bytes, waiting for the signal: all of them stay in the buffers until it comes.
cat >waiting.vek <<'VEK'
open #1, "waiting.txt", "w"
print #1 "before the signal"
print "started"
while (1)
wend
VEK
timeout --preserve-status -s INT 1 "$vek" waiting.vek >waiting.out 2>waiting.err
status=$?
[[ $status -eq 130 ]] || fail "interrupt: status $status, not 130 (stderr: $(head -c 200 waiting.err))"
[[ $(cat waiting.txt) == "before the signal" ]] || fail "interrupt: the file holds '$(cat waiting.txt)'"
[[ $(cat waiting.out) == started ]] || fail "interrupt: standard output holds '$(cat waiting.out)'"

# Printing all the time: the signal may come in the middle of a write, which ends first. Both
# outputs are the lines from the first on, the last one perhaps cut short, and nothing twice.
cat >printing.vek <<'VEK'
open #1, "printing.txt", "w"
i = 0
while (1)
  i = i + 1
  print #1 "line ", i
  print "line ", i
wend
VEK
"$vek" printing.vek >printing.out 2>printing.err &
pid=$!
sleep 0.5
kill -TERM "$pid"
wait "$pid"
status=$?
[[ $status -eq 143 ]] || fail "terminate: status $status, not 143 (stderr: $(head -c 200 printing.err))"
for output in printing.txt printing.out; do
    lines=$(wc -l <"$output")
    ((lines > 100)) || fail "terminate: only $lines lines in $output"
    # Every line but the last is whole; the last is the start of the line due there.
    awk '{ if (NR > 1 && previous != "line " NR - 1) { bad = 1; print "line " NR - 1 ": " previous; exit }
           previous = $0 }
         END { if (!bad && index("line " NR, previous) != 1) { bad = 1; print "last line: " previous } exit bad }' \
        "$output" || fail "terminate: $output is not the lines in order"
done

# Ignored when the program starts: the interrupt does not end it.
(trap '' INT; exec "$vek" waiting.vek >ignored.out 2>&1) &
pid=$!
sleep 0.5
kill -INT "$pid"
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "an ignored interrupt ended the program"
kill -TERM "$pid"
wait "$pid"

((failures == 0))
