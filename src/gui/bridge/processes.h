// `thread get` and `thread remove`: "teamid" names processes, found by their command lines;
// "threadid" names threads of this program, found by their names ("VekInterpreter" is the
// interpreter's own). The operating system's permissions decide what may be killed.
#pragma once
#include <string>

// The id of the first process, in the order of their ids, whose command line (its words joined by
// blanks) begins the text name; -1 when there is none. Processes without a command line (kernel
// threads, zombies) are passed over.
int find_process(const std::string& name);

// The id of the first thread of this program with that name, -1 when there is none.
int find_own_thread(const std::string& name);

// Kills the process; false when there is no such process or it may not be killed.
bool kill_process(int id);
