#!/usr/bin/env bash
# The Vim syntax file colours a vek program as the scanner reads it: reserved words in any case,
# statements, built-in functions and the GUI library's words apart, but not names that merely
# contain one; comments, docu lines, strings, numbers and line numbers.
# Usage: vim_colours.sh GENERATED_VIM_DIR SOURCE_VIM_DIR
# Exits 77 (skipped) when no Vim with syntax colouring is installed.
set -u
generated=$1
source=$2
if ! vim --version 2>/dev/null | grep -q '+syntax'; then
    echo "vim with +syntax is not installed: skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$(dirname "$0")/sample.vek" "$work/sample.vek"
# Line, column of sample.vek and the syntax group expected there ("none" for plain text).
cat > "$work/expected" <<'TABLE'
1 1 vekKeyword
1 8 vekString
1 16 vekComment
2 1 none
2 10 vekFunction
2 30 none
3 1 vekComment
4 1 none
5 1 vekLabel
5 4 vekKeyword
6 1 vekNumber
6 11 vekConstant
7 1 vekDocumentation
8 1 vekComment
9 3 none
10 23 vekEscape
11 1 vekGuiWord
11 8 vekKeyword
11 24 vekFunction
TABLE

while read -r line column group; do
    printf 'call add(g:found, "%s %s " . synIDattr(synID(%s, %s, 1), "name"))\n' "$line" "$column" "$line" "$column"
done < "$work/expected" > "$work/probes.vim"
cat > "$work/run.vim" <<VIMSCRIPT
set runtimepath^=$source
set runtimepath^=$generated
syntax on
filetype on
edit $work/sample.vek
let g:found = [&filetype]
source $work/probes.vim
call writefile(g:found, "$work/found")
qall!
VIMSCRIPT
vim -N -u NONE -i NONE -es -S "$work/run.vim" < /dev/null
sed -i 's/ $/ none/' "$work/found"
if ! diff <(printf 'vek\n'; cat "$work/expected") "$work/found"; then
    echo "FAILED: colours differ (< expected, > found)"
    exit 1
fi
