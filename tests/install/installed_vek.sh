#!/usr/bin/env bash
# An installed vek, used as a user would, from a directory unrelated to the installation: the
# examples run (console, and GUI offscreen), a "#!" script runs, libraries come from the library
# directory, and the manual page, documentation and editor support are in place.
# Usage: installed_vek.sh PREFIX
set -u
prefix=$(cd "$1" && pwd)
vek=$prefix/bin/vek
docs=$prefix/share/doc/vek
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# expect WHAT EXPECTED COMMAND...: COMMAND's output, standard error included.
expect() {
    local what=$1 expected=$2
    shift 2
    local got
    got=$("$@" 2>&1)
    [[ "$got" == "$expected" ]] || fail "$what: expected $(printf '%q' "$expected"), got $(printf '%q' "$got")"
}

expect "console example" "Hello, world!" "$vek" "$docs/examples/hello.vek"
expect "GUI example" "Nobody closed the window; closing it myself." \
    env QT_QPA_PLATFORM=offscreen "$vek" "$docs/examples/close_box.vek" 1

[[ -x $prefix/bin/vek-workbench ]] || fail "the workbench is not installed beside vek"

printf 'soundplay "no such sound.wav", 0\nprint "went on"\n' > sound.vek
expect "sound module beside the GUI library" "went on" env QT_QPA_PLATFORM=offscreen "$vek" sound.vek

# A GUI program bound by the installed vek carries its GUI library: it runs from a folder of its
# own with a bare environment.
printf 'window open 10,10 to 200,100, "w", "Bound"\nwindow close "w"\nprint "bound window"\n' > window.vek
"$vek" -bind bound_window window.vek 2> bind.log || fail "binding a GUI program: $(cat bind.log)"
mkdir away && mv bound_window away/
expect "bound GUI program where no vek is" "bound window" env -i QT_QPA_PLATFORM=offscreen away/bound_window

printf '#!/usr/bin/env vek\nprint "script ", peek$("argument")\n' > script
chmod +x script
expect "#! script found through PATH" "script one" env PATH="$prefix/bin:$PATH" ./script one

# Libraries: without -librarypath, import looks in the user's directory, then the machine's, then
# the installation's own, found from the executable wherever the tree was installed to.
mkdir -p home/.local/share/vek/lib data/vek/lib
printf 'export sub where$()\n  return "from the user'"'"'s directory"\nend sub\n' > home/.local/share/vek/lib/vek_check_home.vek
printf 'export sub where$()\n  return "from XDG_DATA_HOME"\nend sub\n' > data/vek/lib/vek_check_data.vek
printf 'import vek_check_home\nprint where$()\n' > uses_home.vek
printf 'import vek_check_data\nprint where$()\n' > uses_data.vek
expect "library from ~/.local/share/vek/lib" "from the user's directory" env -u XDG_DATA_HOME HOME="$work/home" "$vek" uses_home.vek
expect "library from \$XDG_DATA_HOME/vek/lib" "from XDG_DATA_HOME" env XDG_DATA_HOME="$work/data" "$vek" uses_data.vek
own=$prefix/share/vek/lib
if [[ -w $prefix/share ]]; then
    made=0
    [[ -d $own ]] || { mkdir -p "$own" && made=1; }
    printf 'export sub where$()\n  return "from the installation"\nend sub\n' > "$own/vek_check_installed.vek"
    printf 'import vek_check_installed\nprint where$()\n' > uses_installed.vek
    expect "library from $own" "from the installation" env HOME="$work/home" "$vek" uses_installed.vek
    # The language server, beside vek, searches the same directories: no finding.
    expect "language server's import from $own" "" env HOME="$work/home" "$prefix/bin/vek-language-server" --check uses_installed.vek
    rm -f "$own/vek_check_installed.vek"
    [[ $made -eq 0 ]] || rmdir -p "$own" 2>/dev/null
fi
[[ ! -e $own ]] || [[ -n $(ls -A "$own") ]] || fail "the installation holds an empty library directory $own"

# Every relative link of the installed documentation leads to a file of the installation.
while IFS= read -r page; do
    grep -o '](\([^)#:]*\)[)#]' "$page" | sed 's/^](//; s/[)#]$//' | sort -u | while IFS= read -r target; do
        [[ -z $target || -e $(dirname "$page")/$target ]] || echo "FAILED: ${page#$docs/} links to $target, which is not installed"
    done
done < <(find "$docs" -name '*.md') > links
[[ ! -s links ]] || { cat links; failures=$((failures + 1)); }
[[ -f $docs/README.md ]] && grep -q '^# vek documentation' "$docs/README.md" || fail "the documentation's index is not $docs/README.md"

# The licence the package states is the one vek prints.
"$vek" -license 2>&1 | sed -n 's/^  //p' | grep -v '^Report faults' > licence
# The text is the paragraph of its own after the one that names it for the files.
awk '/^License: vek-notice$/ { paragraphs++; next } paragraphs == 2' "$docs/copyright" | sed 's/^ //; s/^\.$//' > stated
grep -v '^$' licence > licence.lines; grep -v '^$' stated > stated.lines
cmp -s licence.lines stated.lines || fail "the copyright file's licence differs from vek -license"

# Below /usr, man finds the page by itself.
manual=(man -P cat)
[[ $prefix == /usr ]] || manual+=(-M "$prefix/share/man")
"${manual[@]}" vek > manual 2>&1 || fail "man vek: $(cat manual)"
grep -q 'vek - ' manual || fail "the manual page has no NAME line"
share=$prefix/share
for file in man/man1/vek.1.gz man/man1/vek-language-server.1.gz doc/vek/copyright doc/vek/changelog.gz \
            doc/vek/editors.md doc/vek/language-server.md \
            doc/vek/README.md doc/vek/tutorial.md doc/vek/language.md doc/vek/messages.md doc/vek/gui/README.md \
            vim/vimfiles/syntax/vek.vim vim/vimfiles/ftdetect/vek.vim emacs/site-lisp/vek-mode.el \
            vek/vscode/package.json vek/vscode/syntaxes/vek.tmLanguage.json; do
    [[ -f $share/$file ]] || fail "not installed: $share/$file"
done
exit $((failures > 0))
