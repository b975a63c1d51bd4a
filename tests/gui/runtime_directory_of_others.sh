#!/bin/sh
# Without XDG_RUNTIME_DIR a program listens in runtime-USER under TMPDIR, which anyone may have made
# before it. A directory there that others may write in, or that belongs to another user, would let
# another user put a socket of theirs in the program's place: the program refuses it, warns, and
# runs unreachable. The second case needs root, to give the directory away.
# Usage: runtime_directory_of_others.sh VEK
set -u
vek=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
unset XDG_RUNTIME_DIR
export TMPDIR="$work"
runtime="$work/runtime-$(id -un)"
printf '%s\n' 'print message send "application/x-vnd.vek-app", "to myself"' 'print message$' >"$work/p.vek"

status=0
expect_refused() {  # reason given in the warning
    output=$("$vek" "$work/p.vek" 2>&1)
    expected="---Warning: other programs can not send texts to this one: $1
4

---Warning: Program ended with a warning"
    if [ "$output" != "$expected" ]; then
        printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$output"
        status=1
    fi
}

mkdir -m 777 "$runtime" && chmod 777 "$runtime" || exit 1
expect_refused "others may write in the directory $runtime"
if [ "$(id -u)" = 0 ]; then
    chmod 700 "$runtime" && chown 65534 "$runtime" || exit 1
    expect_refused "the directory $runtime belongs to another user"
fi
exit $status
