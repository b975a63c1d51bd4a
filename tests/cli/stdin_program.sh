#!/usr/bin/env bash
# A program typed on standard input ends at the first empty line; what follows stays for its input.
# Usage: stdin_program.sh VEK
set -u
vek=$1
output=$(printf 'print "typed"\ninput "name? " a$\nprint a$\n\nworld\n' | "$vek" 2>&1)
banner_end='See the documentation for more information.'
program_output=${output#*"$banner_end"}
expected=$'\n\ntyped\nname? world'
if [[ "$output" != *"$banner_end"* || "$program_output" != "$expected" ]]; then
    printf 'FAILED: program typed on standard input\nexpected after the banner: %q\ngot: %q\n' "$expected" "$program_output"
    exit 1
fi
errors=$(printf 'print 1\nerror "typed error"\n\n' | "$vek" 2>&1 >/dev/null)
if [[ "$errors" != $'---Error in standard input, line 2: typed error\n---Error: Program stopped due to an error' ]]; then
    printf 'FAILED: diagnostics of a typed program\ngot: %q\n' "$errors"
    exit 1
fi
