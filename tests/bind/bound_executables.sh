#!/bin/bash
# Checks of bound executables that move files around: bound_executables.sh VEK CHECK
# Each CHECK is one function below; it works in a fresh directory that is removed afterwards.
set -u

vek_under_test=$1
check=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/vek-bind-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# expect_same WHAT EXPECTED ACTUAL
expect_same() {
    if [ "$2" != "$3" ]; then
        fail "$1"
        diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") | sed 's/^/    /' >&2
    fi
}

size_of() { stat -c %s "$1"; }

# The bytes that binding appends after the interpreter, built here from the layout: each library
# after its import line, the two lines that end the imports, the main program, then the end line
# and the length and cookie lines. Arguments: MAIN [LIBRARY ...], libraries in import order.
expected_appendix() {
    local main=$1
    shift
    {
        for lib in "$@"; do
            printf '\nimport %s\n' "$(basename "$lib" .vek)"
            cat "$lib"
        done
        printf '\nimport main\n\nimport __END_OF_IMPORT\n'
        cat "$main"
    } > "$work/embedded"
    cat "$work/embedded"
    printf '\nend\nrem %08d\nrem __QuOrBiX_MaGiC_CoOkIe__\n' "$(size_of "$work/embedded")"
}

# expect_layout BOUND MAIN [LIBRARY ...]: BOUND is the interpreter followed by that appendix.
expect_layout() {
    local bound=$1
    shift
    cat "$work/vek" > "$work/expected_layout"
    expected_appendix "$@" >> "$work/expected_layout"
    cmp -s "$work/expected_layout" "$bound" || fail "layout of $(basename "$bound") differs from the expected bytes"
}

# A copy of the interpreter that the checks may refuse to overwrite without risk to the build.
cp "$vek_under_test" "$work/vek"
vek=$work/vek
mkdir "$work/src" "$work/empty"
cd "$work/src" || exit 1

cat > geo.vek <<'EOF'
export sub area(r)
  return 3*r*r
end sub
EOF
cat > util.vek <<'EOF'
export sub twice$(a$)
  return a$+a$
end sub
sub seventh()
  return 7
end sub
EOF
# Prints results from both libraries, then its arguments, one a line.
cat > prog.vek <<'EOF'
import geo
import util
print area(2)
print twice$("ab")
print util.seventh()
n = peek("argument")
print n
for i = 1 to n
  print peek$("argument")
next i
EOF
printf 'print "plain"\n' > plain.vek

# Binds PROGRAM into TARGET, failing the check when binding fails.
bind_into() {
    "$vek" -bind "$2" "$1" 2> "$work/bind_errors" || fail "binding $1: $(cat "$work/bind_errors")"
}

layout_without_imports() {
    (umask 027 && bind_into plain.vek ../empty/plain)
    expect_layout ../empty/plain plain.vek
    local length
    length=$(tail -c 38 ../empty/plain | head -c 8)
    expect_same "length of a program without imports" $(( $(size_of plain.vek) + 37 )) $((10#$length))
    expect_same "mode of the bound file under umask 027" 750 "$(stat -c %a ../empty/plain)"
    expect_same "output of the bound program" "$("$vek" plain.vek)" "$(../empty/plain)"
}

libraries_travel() {
    bind_into prog.vek ../empty/prog
    expect_layout ../empty/prog prog.vek geo.vek util.vek
    cd ../empty || return
    local words=(-help x -- -bind y -infolevel debug)
    expect_same "bound program with option words as arguments" \
        "$(cd ../src && "$vek" prog.vek -- "${words[@]}")" "$(./prog "${words[@]}" 2>&1)"
    [ -e y ] && fail "the bound program treated -bind as an option"
    expect_same "files beside the moved bound program" prog "$(ls)"
}

# Line numbers of errors in a library and in the main program are those of the unbound run.
library_error_lines() {
    cat > fails.vek <<'EOF'
sub outside(i)
  dim a(2)
  a(i) = 1
end sub
EOF
    cat > callsfail.vek <<'EOF'
import fails

print "before"
if peek("argument") = 0 fails.outside(5)
dim b(1)
b(3) = 1
EOF
    bind_into callsfail.vek ../empty/callsfail
    local bound_names='s/^---\([A-Za-z]*\) in fails.vek,/---\1 in fails,/; s/^---\([A-Za-z]*\) in callsfail.vek,/---\1 in main,/; s/called in callsfail.vek,/called in main,/'
    expect_same "error in a bound library" \
        "$("$vek" callsfail.vek 2>&1 | sed "$bound_names")" "$(../empty/callsfail 2>&1)"
    expect_same "error in a bound main program" \
        "$("$vek" callsfail.vek x 2>&1 | sed "$bound_names")" "$(../empty/callsfail x 2>&1)"
}

# A bound program that binds again copies itself whole and appends the same text once more.
# A library that imports another: in the bound program the rest of the importing library keeps its
# own names, as when the files are read.
nested_libraries() {
    cat > outer.vek <<'EOF'
import inner
export sub outerf()
  return hidden() + innerf()
end sub
sub hidden()
  return 10
end sub
EOF
    cat > inner.vek <<'EOF'
export sub innerf()
  return 5
end sub
EOF
    printf 'import outer\nprint outerf(), outer.hidden(), inner.innerf()\n' > nested.vek
    bind_into nested.vek ../empty/nested
    expect_layout ../empty/nested nested.vek outer.vek inner.vek
    expect_same "bound program with nested libraries" "$("$vek" nested.vek)" "$(../empty/nested 2>&1)"
}

rebind_from_bound() {
    cat > rebind.vek <<'EOF'
import geo
n = peek("argument")
dim arg$(n)
for i = 1 to n : arg$(i) = peek$("argument") : next i
if n = 2 and arg$(1) = "bind-into" then
  bind arg$(2)
  print "rebound"
else
  print area(n)
endif
EOF
    bind_into rebind.vek ../empty/first
    cd ../empty || return
    expect_same "bind statement of a bound program" rebound "$(./first bind-into second 2>&1)"
    local first_size appended
    first_size=$(size_of first)
    appended=$(( $(size_of second) - first_size ))
    cmp -s -n "$first_size" first second || fail "the rebound file does not start with the whole first bound file"
    cmp -s <(tail -c "$appended" first) <(tail -c "$appended" second) ||
        fail "the rebound file does not end with the first one's program and trailer"
    expect_same "run of the rebound program" "$(./first a b c)" "$(./second a b c)"
    expect_same "run of the rebound program from a third binding" rebound "$(./second bind-into third 2>&1)"
    expect_same "run of the third bound program" "$(./first a)" "$(./third a)"
}

# damage NAME OFFSET TEXT: a copy of the bound prog with TEXT written OFFSET bytes before its end.
damage() {
    cp ../empty/prog "$1"
    printf '%s' "$3" | dd of="$1" bs=1 seek=$(( $(size_of "$1") - $2 )) conv=notrunc status=none
}

damaged_trailer() {
    bind_into prog.vek ../empty/prog
    damage cookie 10 X
    damage length 42 'rem 0000x001'
    damage too_long 42 'rem 99999999'
    damage no_line 42 'dim abcdefgh'
    local name warning
    while read -r name warning; do
        expect_same "$name: output of the damaged file as interpreter" plain "$(./"$name" plain.vek 2> "$work/warnings")"
        expect_same "$name: warnings" "$warning" "$(cat "$work/warnings")"
    done <<'EOF'
cookie
length ---Warning: Could not read length of embedded program
too_long ---Warning: Couldn't seek within './too_long': Invalid argument
no_line ---Warning: Could not read length of embedded program
EOF
}

# A byte-order mark at the start of the program or of a library stays out of the bound text, as it
# stays out when the files are compiled.
byte_order_marks() {
    printf 'import marked\nprint area(1)\n' > "$work/usesmark.vek"
    cp geo.vek "$work/marked.vek"
    local file
    for file in usesmark marked; do printf '\357\273\277' | cat - "$work/$file.vek" > "$file.vek"; done
    bind_into usesmark.vek ../empty/usesmark
    expect_layout ../empty/usesmark "$work/usesmark.vek" "$work/marked.vek"
    expect_same "output of a bound program from files with byte-order marks" 3 "$(../empty/usesmark 2>&1)"
}

# The program that is bound is the text that was compiled: one read from a pipe is not there to be
# read again, one given with -execute has no file, and a file changed during the run keeps the text
# that ran.
program_as_read() {
    printf 'print "piped"\n' | "$vek" -bind ../empty/piped /dev/stdin 2> "$work/bind_errors" ||
        fail "binding a piped program: $(cat "$work/bind_errors")"
    expect_same "output of a program bound from a pipe" piped "$(../empty/piped 2>&1)"
    "$vek" -execute 'print "given"' -bind ../empty/given 2> "$work/bind_errors" ||
        fail "binding a program given with -execute: $(cat "$work/bind_errors")"
    expect_same "output of a program bound from -execute" given "$(../empty/given 2>&1)"
    printf 'if peek("isbound") = 0 then\n  open #1, "changing.vek", "w"\n  print #1 "print 2"\n  close #1\n  bind "../empty/changing"\nendif\nprint 1\n' > changing.vek
    "$vek" changing.vek > /dev/null 2> "$work/bind_errors" || fail "binding a program that rewrites itself: $(cat "$work/bind_errors")"
    expect_same "output of a program bound after its file changed" 1 "$(../empty/changing 2>&1)"
}

# Every library that binding accepts travels: the main program and 98 libraries.
many_libraries() {
    local i
    : > many.vek
    for i in $(seq 1 98); do
        printf 'export sub f%d()\n  return %d\nend sub\n' "$i" "$i" > "lib$i.vek"
        echo "import lib$i" >> many.vek
    done
    echo 's = 0' >> many.vek
    for i in $(seq 1 98); do echo "s = s + f$i()" >> many.vek; done
    echo 'print s' >> many.vek
    bind_into many.vek ../empty/many
    expect_same "sum over 98 bound libraries" "$("$vek" many.vek)" "$(../empty/many 2>&1)"
}

# Start-up and binding read the running executable, not a file that happens to carry its name in
# the current directory.
own_executable() {
    bind_into plain.vek ../empty/tool
    bind_into prog.vek stranger
    mkdir ../bin ../elsewhere
    mv ../empty/tool ../bin/tool
    cp "$vek" ../bin/vek
    mv stranger ../elsewhere/tool
    cp ../elsewhere/tool ../elsewhere/vek
    cp plain.vek ../elsewhere/mine.vek
    cd ../elsewhere || return
    expect_same "bound program found on PATH, a stranger's file of its name here" plain "$(PATH=../bin:$PATH tool)"
    expect_same "interpreter found on PATH, a stranger's file of its name here" plain "$(PATH=../bin:$PATH vek mine.vek)"
    PATH=../bin:$PATH vek -bind mine mine.vek 2> /dev/null || fail "binding through the interpreter found on PATH"
    cmp -s -n "$(size_of "$vek")" "$vek" mine || fail "the bound file does not start with the running interpreter"
    # Started through a script's "#!" line, the kernel names the script, not the executable.
    printf '#!%s/tool\n' "$(cd ../bin && pwd)" > script
    chmod +x script
    expect_same "bound program started through a #! line" plain "$(./script)"
}

failed_bind_leaves_nothing() {
    printf 'export sub g()\n  return 1\nend sub\n' > gone.vek
    printf 'import gone\nsystem("rm gone.vek")\nbind "target"\nprint "not reached"\n' > removes.vek
    echo old > target
    expect_same "library missing at bind time" \
        "---Error in removes.vek, line 3: could not open 'gone.vek' for reading: No such file or directory" \
        "$("$vek" removes.vek 2>&1 | head -1)"
    expect_same "target after a failed bind" old "$(cat target)"
    # A file size limit of half the interpreter (in KiB) makes the copy fail part way; the limit's
    # signal is ignored, so the write itself reports the failure.
    expect_same "write failure" "---Error in plain.vek, line 2: could not write 'target': File too large" \
        "$(trap '' XFSZ; ulimit -f $(( $(size_of "$vek") / 2048 )); "$vek" -bind target plain.vek 2>&1 | head -1)"
    expect_same "target after a failed write" old "$(cat target)"
    # Temporary files would be hidden ones.
    expect_same "files left by the failed binds" "$(printf '%s\n' geo.vek plain.vek prog.vek removes.vek target util.vek)" \
        "$(ls -A)"
}

# What stands at the target decides: a regular file of one name is replaced, a symbolic link has
# the file it leads to replaced, anything else is refused and left as it is.
target_kinds() {
    local refused
    mkfifo fifo
    ln -s /dev/null device
    ln -s nowhere dangling
    echo old > shared
    ln shared other_name
    for refused in "fifo:is not a regular file" "device:is not a regular file" \
        "dangling:is a symbolic link to no file" "other_name:has other hard links"; do
        expect_same "binding into ${refused%%:*}" \
            "---Error in plain.vek, line 2: will not overwrite '${refused%%:*}', which ${refused#*:}
---Error: could not bind '$vek' and 'plain.vek' into '${refused%%:*}'" \
            "$("$vek" -bind "${refused%%:*}" plain.vek 2>&1)"
    done
    expect_same "kinds after the refusals" "fifo symbolic link symbolic link regular file regular file" \
        "$(stat -c %F fifo device dangling shared other_name | tr '\n' ' ' | sed 's/ $//')"
    expect_same "hard-linked file after the refusal" "old old" "$(cat shared) $(cat other_name)"
    echo old > linked
    ln -s ../src/linked ../empty/link
    bind_into plain.vek ../empty/link
    expect_same "a symbolic link after binding into it" "../src/linked" "$(readlink ../empty/link)"
    expect_layout linked plain.vek
}

# A bound GUI program carries the GUI library and its sound module, and loads them from itself:
# copied where no vek is, with a bare environment, it opens its window and plays its sounds. The
# parts are the files of the vek that bound it, listed by an index before the embedded text. A
# console program carries none, and a GUI program bound again lists the parts it already holds.
gui_parts_travel() {
    local built library sound
    built=$(dirname "$vek_under_test")
    library=$built/libvekgui.so sound=$built/libvekgui_sound.so
    cat > gui.vek <<'EOF'
window open 100,100 to 300,200, "w", "Carried"
soundplay "no such sound.wav", 0
// The library comes from memory, not from a file of an installation.
open #1, "/proc/self/maps", "r"
while (not eof(#1))
  line input #1 mapping$
  if (instr(mapping$, "libvekgui") > 0 and instr(mapping$, "memfd:") = 0) print "loaded from a file: ", mapping$
wend
close #1
if (peek("argument") = 1) then
  bind peek$("argument")
  print "rebound"
endif
window close "w"
print "window opened and closed"
EOF
    "$vek_under_test" -bind ../empty/gui gui.vek 2> "$work/bind_errors" || fail "binding gui.vek: $(cat "$work/bind_errors")"
    expect_same "warnings when binding a GUI program" "" "$(grep -v 'Successfully bound' "$work/bind_errors")"
    cd ../empty || return
    local interpreter_size library_size sound_size
    interpreter_size=$(size_of "$vek_under_test") library_size=$(size_of "$library") sound_size=$(size_of "$sound")
    cmp -s -n "$interpreter_size" "$vek_under_test" gui || fail "the bound GUI program does not start with the interpreter"
    cmp -s -i "$interpreter_size:0" -n "$library_size" gui "$library" || fail "the GUI library does not follow the interpreter"
    cmp -s -i "$(( interpreter_size + library_size )):0" -n "$sound_size" gui "$sound" ||
        fail "the sound module does not follow the GUI library"
    local lines
    lines="libvekgui.so $interpreter_size $library_size
libvekgui_sound.so $(( interpreter_size + library_size )) $sound_size
"
    expect_same "index of the carried parts" "${lines}vek-parts $(printf '%08d' ${#lines})" \
        "$(tail -c +$(( interpreter_size + library_size + sound_size + 1 )) gui | head -3)"
    expect_same "bound GUI program run where no vek is" "window opened and closed" \
        "$(env -i QT_QPA_PLATFORM=offscreen ./gui 2>&1)"
    expect_same "bound GUI program binding itself again" "rebound
window opened and closed" "$(env -i QT_QPA_PLATFORM=offscreen ./gui again 2>&1 | grep -v 'Successfully bound')"
    [[ $(( $(size_of again) - $(size_of gui) )) -lt $library_size ]] || fail "binding again carries the GUI library twice"
    expect_same "the program bound again, run where no vek is" "window opened and closed" \
        "$(env -i QT_QPA_PLATFORM=offscreen ./again 2>&1)"
    "$vek_under_test" -bind plain ../src/plain.vek 2> /dev/null || fail "binding plain.vek"
    expect_same "size of a bound console program" $(( interpreter_size + $(size_of ../src/plain.vek) + 47 + 37 )) \
        "$(size_of plain)"
}

# A bound program keeps the signature its own text declares, also behind libraries that fill
# more than the first 1024 bytes of the embedded text.
signature_travels() {
    { echo '// A library longer than the window in which a signature is looked for.'
      for i in $(seq 40); do echo "// filler line $i of a library that says nothing at all"; done
      echo 'export sub greeting$()'
      echo '    return "to myself"'
      echo 'end sub'; } > long_library.vek
    cat > signed.vek <<'EOF'
// MIMETYPE "application/x-vnd.vek-bind-signed"
import long_library
print message send "application/x-vnd.vek-bind-signed", greeting$()
print message$
EOF
    "$vek_under_test" -bind ../empty/signed signed.vek 2> "$work/bind_errors" || fail "binding signed.vek: $(cat "$work/bind_errors")"
    expect_same "a bound program reached by its signature" "0
_Scripting:to myself|" "$(env QT_QPA_PLATFORM=offscreen ../empty/signed 2>&1)"
}

# A program that does not compile is not bound, and the target stays as it was.
compile_error_binds_nothing() {
    printf 'print "x"\nfor\n' > broken.vek
    echo old > target
    local errors
    errors=$("$vek" -bind target broken.vek 2>&1)
    expect_same "exit code of binding a broken program" 1 $?
    expect_same "reports of binding a broken program" "---Error in broken.vek, line 2: parse error at end of line
---Info: vek expected a name here
---Error: could not bind '$vek' and 'broken.vek' into 'target'" "$errors"
    expect_same "target after binding a broken program" old "$(cat target)"
    "$vek" -bind new broken.vek 2> /dev/null
    [ -e new ] && fail "a broken program was bound into a new file"
}

refusals() {
    local before
    before=$(cksum < "$vek")
    expect_same "binding into the interpreter by its own name" \
        "---Error in plain.vek, line 2: will not overwrite '$vek' with '$vek'" \
        "$("$vek" -bind "$vek" plain.vek 2>&1 | head -1)"
    expect_same "binding into the interpreter by another name" \
        "---Error in plain.vek, line 2: will not overwrite '$work/src/../vek' with '$vek'" \
        "$("$vek" -bind "$work/src/../vek" plain.vek 2>&1 | head -1)"
    expect_same "interpreter after the refusals" "$before" "$(cksum < "$vek")"
    expect_same "binding a program typed in" \
        "---Error in standard input, line 1: cannot bind a program when called interactive" \
        "$(printf 'print 1\n\n' | "$vek" -bind typed 2>&1 > /dev/null | head -1)"
    [ -e typed ] && fail "a program typed in was bound"
}

if ! declare -F "$check" > /dev/null; then
    echo "no check named '$check'" >&2
    exit 2
fi
"$check"
exit $((failures > 0))
