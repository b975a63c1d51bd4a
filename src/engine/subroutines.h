// The routines of subroutines: parameters, numparams, returned values, the names that become calls
// or element reads, and execute.
#pragma once

struct Command;

void require(Command* cmd);
void numparam(Command* cmd);
void retval(Command* cmd);
// Whether the name of a FUNCTION_OR_ARRAY command is a subroutine's, which makes it a call.
bool names_subroutine(const Command* cmd);
void function_or_array(Command* cmd);
// The two ways function_or_array rewrites its command: into a call of the subroutine, or into a
// read of the array's element.
void turn_into_call(Command* cmd);
void turn_into_array_read(Command* cmd);
// The arguments above the nearest free entry: numparams.
int arguments_on_stack();
void execute(Command* cmd);
