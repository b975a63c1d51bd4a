#!/bin/sh
# Two programs on one machine: the receiver listens on the socket named from its signature and
# the sender's texts come out of the receiver's message$, in the order sent.
# Usage: message_send_between_programs.sh VEK
set -u
vek=$1
cd "$(dirname "$0")/programs" || exit 1
received=$(mktemp) && sent=$(mktemp) && runtime=$(mktemp -d) || exit 1
trap 'rm -rf "$received" "$sent" "$runtime"' EXIT
# A runtime directory of its own: another run of this test elsewhere uses the same signatures.
export XDG_RUNTIME_DIR="$runtime"

"$vek" receiver.vek >"$received" &
receiver=$!
"$vek" sender.vek >"$sent"
sender_status=$?
wait "$receiver"
receiver_status=$?

status=0
check() {  # what, expected, actual
    if [ "$2" != "$3" ]; then
        printf '%s: expected "%s", got "%s"\n' "$1" "$2" "$3"
        status=1
    fi
}
check "sender's exit code" 0 "$sender_status"
check "receiver's exit code" 0 "$receiver_status"
check "sender's results" "0
0" "$(cat "$sent")"
check "receiver's messages" "_Scripting:hello there|_Scripting:stop|" "$(cat "$received")"
exit $status
