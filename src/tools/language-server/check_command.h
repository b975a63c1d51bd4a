// vek-language-server --check FILE...: the findings of each file as file:line:column: severity:
// text, for make, CI and Vim's quickfix list.
#pragma once

// Returns the exit status: 1 when any file has an error (or cannot be read), else 0.
int check_files(int count, char** files);
