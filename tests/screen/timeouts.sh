#!/usr/bin/env bash
# inkey$ with a time limit gives "" when no key comes in time (a limit under 0.01 seconds, 0
# included, is raised to 0.01) and the key when one comes, typed ahead or while it waits; without
# a limit, or with a negative one, it waits for the key. As a statement it takes a key and drops it.
source "$(dirname "$0")/tmux_driver.sh" "$1"

start timeouts <<'EOF_PROGRAM'
clear screen
a$ = inkey$(0)
b$ = inkey$(0.005)
c$ = inkey$(0.2)
print "no key: [", a$, "][", b$, "][", c$, "]"
print "first."
d$ = inkey$(30)
print "within the limit: [", d$, "]"
inkey$
print "second."
e$ = inkey$()
print "no limit: [", e$, "]"
print "third."
f$ = inkey$(-1)
print "negative limit: [", f$, "]"
inkey$(30)
print "fourth."
g$ = inkey$(30)
print "typed ahead: [", g$, "]"
EOF_PROGRAM
wait_for "first."
check "limits of 0, 0.005 and 0.2 seconds pass without a key" "no key: [][][]" "$(row_text 0)"
type_keys x
# The statement waits for a key of its own and drops it; the function gets the next one.
type_keys y
wait_for "second."
type_keys Left
wait_for "third."
check "inkey$() waits without limit; the statement's key is gone" "no limit: [left]" "$(row_text 4)"
type_keys Enter
wait_for "negative limit: ["
check "a negative limit waits" "negative limit: [enter]" "$(row_text 6)"
# Two keys in one go: the second is there before the last inkey$ starts to wait.
type_keys z w
wait_for "typed ahead: ["
check "a key typed ahead" "typed ahead: [w]" "$(row_text 8)"
check "exit status" 0 "$(finish_program)"
finish_test
