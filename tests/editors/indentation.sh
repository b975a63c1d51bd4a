#!/usr/bin/env bash
# The editors indent vek's blocks alike: indented.vek, with its indentation taken away, comes back
# as it was from Vim (gg=G), from Emacs (indent-region) and from the indentation rules of the VS
# Code folder (applied as VS Code applies them: a line that matches increaseIndentPattern indents
# the next one, a line that matches decreaseIndentPattern stands one level out). Besides, each
# editor knows vek's comments and opens .vek files in its vek mode by itself.
# Usage: indentation.sh GENERATED_EDITORS_DIR SOURCE_EDITORS_DIR
# Exits 77 (skipped) when neither Vim nor Emacs is installed.
set -u
generated=$1
source=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
ran=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# same_as_sample EDITOR FILE: FILE must be indented.vek again.
same_as_sample() {
    if ! diff -u "$here/indented.vek" "$2" > "$work/diff"; then
        fail "$1 indents differently (- expected, + $1):"
        cat "$work/diff"
    fi
}

sed 's/^[ \t]*//' "$here/indented.vek" > "$work/flat.vek"

if vim --version 2>/dev/null | grep -q '+syntax'; then
    ran=1
    cat > "$work/indent.vim" <<VIMSCRIPT
set runtimepath^=$source/vim
filetype plugin indent on
edit $work/flat.vek
setlocal shiftwidth=2 expandtab
normal! gg=G
write! $work/vim.vek
call writefile([&filetype, &commentstring], "$work/vim_settings")
qall!
VIMSCRIPT
    vim -N -u NONE -i NONE -es -S "$work/indent.vim" < /dev/null
    same_as_sample Vim "$work/vim.vek"
    [[ "$(cat "$work/vim_settings")" == $'vek\n// %s' ]] ||
        fail "Vim's file type and comment setting: $(cat "$work/vim_settings" | tr '\n' ' ')"
fi

if command -v emacs > /dev/null; then
    ran=1
    # Only the start-up file is loaded: opening the file must bring vek-mode by itself.
    emacs --batch -Q -L "$generated/emacs" -l "$source/emacs/50vek-mode.el" --eval "
      (progn
        (find-file \"$work/flat.vek\")
        (setq indent-tabs-mode nil)
        (indent-region (point-min) (point-max))
        (write-region (point-min) (point-max) \"$work/emacs.vek\")
        (write-region (format \"%s %s\" major-mode comment-start) nil \"$work/emacs_settings\"))" 2> "$work/emacs.log" ||
        { cat "$work/emacs.log"; fail "Emacs did not indent"; }
    same_as_sample Emacs "$work/emacs.vek"
    [[ "$(cat "$work/emacs_settings")" == "vek-mode // " ]] ||
        fail "Emacs's mode and comment start: $(cat "$work/emacs_settings")"
fi
[[ $ran -eq 1 ]] || { echo "neither vim nor emacs is installed: skipped"; exit 77; }

# VS Code's rules, read from the JSON file by CMake and applied by Perl, whose regular expressions
# read these as JavaScript does.
configuration=$source/vscode/language-configuration.json
for rule in increaseIndentPattern decreaseIndentPattern; do
    cmake -DFILE="$configuration" -DRULE="$rule" -P "$here/json_rule.cmake" > "$work/$rule" 2>&1 ||
        fail "no $rule in $configuration: $(cat "$work/$rule")"
done
perl -e '
    open(my $in, "<", $ARGV[0]) or die; chomp(my $increase = <$in>);
    open($in, "<", $ARGV[1]) or die; chomp(my $decrease = <$in>);
    my ($indent, $opens) = (0, 0);
    open($in, "<", $ARGV[2]) or die;
    while (my $line = <$in>) {
        chomp $line;
        if ($line eq "") { print "\n"; next; }
        $indent += $opens;
        $indent-- if $line =~ /$decrease/i;
        $indent = 0 if $indent < 0;
        print "  " x $indent, $line, "\n";
        $opens = $line =~ /$increase/i ? 1 : 0;
    }' "$work/increaseIndentPattern" "$work/decreaseIndentPattern" "$work/flat.vek" > "$work/vscode.vek"
same_as_sample "VS Code's rules" "$work/vscode.vek"

exit $((failures > 0))
