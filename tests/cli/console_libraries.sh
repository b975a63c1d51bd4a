#!/usr/bin/env bash
# A console program starts with the C library alone: the C++ runtime is in the executable, the
# terminal libraries are loaded when a program first starts the screen, and the math library when
# it first computes sin, exp, ^ and the like. Every shared library more costs each start a file to
# map and relocate.
# Usage: console_libraries.sh VEK
set -u
vek=$1
loaded=$(LD_TRACE_LOADED_OBJECTS=1 "$vek" | awk '{print $1}')
unexpected=$(grep -v -e '^linux-vdso\.so\.' -e '^libc\.so\.6$' -e '/ld-linux' <<<"$loaded")
if [[ -n "$unexpected" ]]; then
    printf 'FAILED: vek loads more than the C library at its start:\n%s\n' "$unexpected"
    exit 1
fi
