" vek programs: files ending in .vek, and scripts whose "#!" line runs vek.
autocmd BufNewFile,BufRead *.vek setfiletype vek
autocmd BufNewFile,BufRead * if getline(1) =~# '^#!.*\<vek\>' | setfiletype vek | endif
