#!/usr/bin/env bash
# However a program ends, what it printed before is in its files and on standard output (a file
# or a pipe here, where output is buffered): at an error, at exit, and at a signal. A signal that
# ends a program without on interrupt ends it as by default, with the status of that signal, the
# bytes the streams still held written out first; one that the program was started with ignored
# stays ignored.
# Usage: output_at_end.sh VEK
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

# An error and the exit statement, with the streams left open.
for case in 'error "stopped"@1' 'exit 3@3'; do
    statement=${case%@*}
    printf 'open #1, "ended.txt", "w"\nprint #1 "kept"\nprint "printed"\n%s\nprint "not reached"\n' "$statement" >ended.vek
    "$vek" ended.vek >ended.out 2>/dev/null
    status=$?
    [[ $status -eq ${case#*@} ]] || fail "$statement: status $status"
    [[ $(cat ended.txt) == kept && $(cat ended.out) == printed ]] ||
        fail "$statement: the file holds '$(cat ended.txt)', standard output '$(cat ended.out)'"
done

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
