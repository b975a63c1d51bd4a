" Vim file type plugin for vek programs: comments start with //, names may end in $ and hold a dot.

if exists("b:did_ftplugin")
  finish
endif
let b:did_ftplugin = 1

setlocal commentstring=//\ %s
setlocal comments=://
setlocal formatoptions-=t formatoptions+=croql
setlocal iskeyword=@,48-57,_,$,.
let b:undo_ftplugin = "setlocal commentstring< comments< formatoptions< iskeyword<"
