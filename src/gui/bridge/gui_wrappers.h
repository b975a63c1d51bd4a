// The one wrapper of the GUI functions, and that of the GUI statements.
#pragma once

struct StackEntry;

// Runs the GUI function of that kind with its popped arguments in written order and pushes its
// result; false, touching nothing, when the kind's function is not implemented.
bool gui_function(int kind, StackEntry* const* arguments);

struct Command;
// The GUI statements' one wrapper, the routine of every GUI statement's kind.
void gui_statement(Command* cmd);
