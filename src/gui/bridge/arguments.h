// What every GUI wrapper does before its bridge function: the window check, popping the
// arguments (the last one first) and handing over the command's location.
#pragma once
#include <string>

#include "gui/gui_api.h"

struct Command;

// "Got no window to draw" unless a window is open; returns whether one is.
bool window_check();

std::string pop_text();
double pop_value();
// The four numbers of a rectangle, pushed left, top, right, bottom.
Rect pop_rect();

// Tells the bridge the command's line and library, for the reports of GUI errors.
void at_command(const Command* cmd);
