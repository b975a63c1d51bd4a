// Talking to the operating system: shell commands, the clock.
#pragma once
#include <string>

// The standard output of a shell command; reports an error when the command cannot be started.
void do_system(const std::string& command, std::string& out);
// The exit status of a shell command; -1 when no shell could be started.
int do_system2(const std::string& command);
// date$: "%w-%m-%d-%Y-%a-%b" of the local time.
void current_date(std::string& out);
// time$: "%H-%M-%S" of the local time, "-" and the whole seconds the program has run.
void current_time(std::string& out);

// The routines of wait and bell.
void mywait();
void mybell();
