#!/usr/bin/env bash
# Endless recursion and running out of memory end a program with a fatal report of their own, the
# listing of the active calls and exit code 1, and what the program printed before is not lost.
# Usage: resource_limits.sh VEK CHECK, where CHECK is one of the functions below.
set -u
vek=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

fail() {
    printf 'FAILED: %s\n' "$1"
    printf 'exit code: %s\nstandard output: %q\nfirst lines of standard error:\n' "$status" "$(cat out)"
    head -3 err
    printf 'last lines of standard error:\n'
    tail -2 err
    exit 1
}

# Runs recursion.vek, a subroutine that calls itself without end; ulimit options go first.
run_recursion() {
    cat >recursion.vek <<'PROGRAM'
print "started"
sub down(n)
  local here
  here = n
  return down(n + 1)
end sub
print down(1)
PROGRAM
    (ulimit "$@"; "$vek" recursion.vek >out 2>err)
    status=$?
}

# Checks what every such end has in common: the output so far, the listing and the exit.
check_fatal_end() {
    [[ $status -eq 1 ]] || fail "$1: exit code"
    [[ $(cat out) == started ]] || fail "$1: output before the end"
    [[ $(sed -n 2p err) == '---Dump: sub down() called in recursion.vek,5' ]] || fail "$1: listing of the calls"
    [[ $(tail -2 err) == $'---Dump: sub down() called in recursion.vek,7\n---Immediate exit to system, due to a fatal error.' ]] ||
        fail "$1: end of the listing"
}

calls_nested_too_deep() {
    # Room for a million calls, not for an endless number of them.
    run_recursion -v 2000000
    [[ $(head -1 err) == '---Fatal in recursion.vek, line 2: subroutine calls nested too deep (more than 1000000 levels), cannot proceed.' ]] ||
        fail "calls nested too deep: report"
    # The call from the main program, and a million from the subroutine: the one that went too deep too.
    [[ $(grep -c '^---Dump: sub down() called in recursion.vek,5$' err) -eq 1000000 ]] || fail "calls nested too deep: every call listed"
    check_fatal_end "calls nested too deep"
}

out_of_memory_in_subroutine() {
    # Far less memory than a million calls take: it runs out inside the subroutine.
    run_recursion -v 200000
    [[ $(head -1 err) =~ ^---Fatal\ in\ recursion\.vek,\ line\ [0-9]+:\ Can\'t\ malloc\ [0-9]+\ bytes\ of\ memory$ ]] ||
        fail "out of memory: report"
    check_fatal_end "out of memory"
}

"$2"
