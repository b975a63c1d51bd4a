// The routines of the string commands: joining, assigning to mid$(), left$() and right$(), glob(),
// and token and split into an array.
#pragma once

struct Command;

void concat();
void changestring(Command* cmd);
void glob();
void token(Command* cmd);
void tokenalt(Command* cmd);
