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

printf 'soundplay "no such sound.wav", 0\nprint "went on"\n' > sound.vek
expect "sound module beside the GUI library" "went on" env QT_QPA_PLATFORM=offscreen "$vek" sound.vek

printf '#!/usr/bin/env vek\nprint "script ", peek$("argument")\n' > script
chmod +x script
expect "#! script found through PATH" "script one" env PATH="$prefix/bin:$PATH" ./script one

# The library directory comes with the installation; vek uses it by default when it was built for
# this prefix (the Debian package), and with -librarypath otherwise (an install elsewhere).
libraries=$prefix/share/vek/lib
[[ -d $libraries ]] || fail "no library directory $libraries"
default=$("$vek" -help-usage 2>&1 | sed -n 's/.*(default \(.*\))$/\1/p')
options=()
[[ $default == "$libraries" ]] || options=(-librarypath "$libraries")
if [[ -w $libraries ]]; then
    printf 'export sub installed$()\n  return "from the library directory"\nend sub\n' > "$libraries/vek_install_check.vek"
    printf 'import vek_install_check\nprint installed$()\n' > uses_library.vek
    expect "library from the library directory" "from the library directory" "$vek" "${options[@]}" uses_library.vek
    rm -f "$libraries/vek_install_check.vek"
fi

# Below /usr, man finds the page by itself.
manual=(man -P cat)
[[ $prefix == /usr ]] || manual+=(-M "$prefix/share/man")
"${manual[@]}" vek > manual 2>&1 || fail "man vek: $(cat manual)"
grep -q 'vek - ' manual || fail "the manual page has no NAME line"
share=$prefix/share
for file in doc/vek/README.md doc/vek/tutorial.md doc/vek/language.md doc/vek/messages.md doc/vek/gui/README.md \
            vim/vimfiles/syntax/vek.vim vim/vimfiles/ftdetect/vek.vim emacs/site-lisp/vek-mode.el \
            vek/vscode/package.json vek/vscode/syntaxes/vek.tmLanguage.json; do
    [[ -f $share/$file ]] || fail "not installed: $share/$file"
done
exit $((failures > 0))
