// Opening the running interpreter's own executable file, to read what is appended to it.
#pragma once

// A descriptor for reading the executable this process was started from; -1 with errno set when
// it cannot be opened.
int open_own_executable();
