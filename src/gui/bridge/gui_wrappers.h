// The one wrapper of the GUI functions, that of the GUI statements, and that of the GUI's peeks.
#pragma once
#include "gui/api/gui_rows.h"
#include "gui/api/vekgui.h"

struct StackEntry;

// Runs the GUI function of that kind with its popped arguments in written order and pushes its
// result; false, touching nothing, when the kind's function is not implemented.
bool gui_function(int kind, StackEntry* const* arguments);
// Asks the GUI the question of a `peek` name, with the constants its row's call gives.
VekGuiValue gui_query(GuiQuery which);

struct Command;
// The GUI statements' one wrapper, the routine of every GUI statement's kind.
void gui_statement(Command* cmd);
