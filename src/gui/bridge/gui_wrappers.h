// The GUI functions' one wrapper; the statements' one is the dispatcher's routine gui_statement
// (engine/routines.h).
#pragma once

struct StackEntry;

// Runs the GUI function of that kind with its popped arguments in written order and pushes its
// result; false, touching nothing, when the kind's function is not implemented.
bool gui_function(int kind, StackEntry* const* arguments);
