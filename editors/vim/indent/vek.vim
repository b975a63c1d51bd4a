" Vim indent file for vek programs: a block's statements stand one 'shiftwidth' further in than the
" lines that open and close it. A line opens a block when it starts with sub, for, while, repeat,
" do, switch, case, default, else or elsif, or is an if whose line ends in then, unless the block
" also closes on that line (for i = 1 to 3 : print i : next i); a line that starts with endif,
" fi, end if, end sub, end switch, next, wend, until, loop, else, elsif, case or default stands one
" level out. The cases of a switch stand where the switch does, their statements one level in.

if exists("b:did_indent")
  finish
endif
let b:did_indent = 1

setlocal autoindent
setlocal indentexpr=VekIndent(v:lnum)
setlocal indentkeys=o,O,!^F,0=~endif,0=~fi,0=~end,0=~next,0=~wend,0=~until,0=~loop,0=~else,0=~elsif,0=~elseif,0=~case,0=~default
let b:undo_indent = "setlocal autoindent< indentexpr< indentkeys<"

if exists("*VekIndent")
  finish
endif

let s:opens = '^\%(\%(export\s\+\)\=sub\%(routine\)\=\>\|for\>\|while\>\|repeat\>\|do$\|switch\>\|case\>\|default\>\|else\>\|elsif\>\|elseif\>\|if\>.*\<then$\)'
let s:closes_too = ':\s*\%(next\|wend\|until\|loop\|end\s*-\=\s*sub\)\>'
let s:closes = '^\%(endif\>\|fi\>\|end\s*-\=\s*\%(if\|sub\|switch\)\>\|next\>\|wend\>\|until\>\|loop\>\|else\>\|elsif\>\|elseif\>\|case\>\|default\>\)'

" The statements of a line as the indentation sees them: lower case, without its line number,
" strings, comment and the blanks around them.
function! s:Code(lnum)
  let line = getline(a:lnum)
  let line = substitute(line, '"\%(\\.\|[^"\\]\)*"', '""', 'g')
  let line = substitute(line, '//.*$', '', '')
  let line = substitute(line, '^\s*\d\+\s*', '', '')
  return tolower(substitute(line, '^\s\+\|\s\+$', '', 'g'))
endfunction

function! VekIndent(lnum)
  let previous = prevnonblank(a:lnum - 1)
  if previous == 0
    return 0
  endif
  let indent = indent(previous)
  let before = s:Code(previous)
  if before =~# s:opens && before !~# s:closes_too
    let indent += shiftwidth()
  endif
  if s:Code(a:lnum) =~# s:closes
    let indent -= shiftwidth()
  endif
  return indent < 0 ? 0 : indent
endfunction
