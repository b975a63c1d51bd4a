#!/bin/sh
# A second program with the signature of a running one does not take its socket over: it warns and
# runs, and texts for the signature still reach the first program.
# Usage: same_signature.sh VEK
set -u
vek=$1
cd "$(dirname "$0")/programs" || exit 1
runtime=$(mktemp -d) && received=$(mktemp) && second=$(mktemp) || exit 1
trap 'rm -rf "$runtime" "$received" "$second"' EXIT
export XDG_RUNTIME_DIR="$runtime"
socket="$runtime/vek-$(id -u)-application%2Fx-vnd.vek-test-receiver"

"$vek" receiver.vek >"$received" &
receiver=$!
tries=0
while [ ! -S "$socket" ] && [ $tries -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
"$vek" same_signature.vek >/dev/null 2>"$second"
"$vek" sender.vek >/dev/null
wait "$receiver"

status=0
expected="---Warning: other programs can not send texts to this one: another running program has the signature application/x-vnd.vek-test-receiver"
if ! grep -qxF -e "$expected" "$second"; then
    printf 'the second program did not warn; it wrote:\n%s\n' "$(cat "$second")"
    status=1
fi
if [ "$(cat "$received")" != "_Scripting:hello there|_Scripting:stop|" ]; then
    printf 'the first program received: "%s"\n' "$(cat "$received")"
    status=1
fi
exit $status
