// The GUI functions of programs (`message$`, `window count`, `window get`, `message send`,
// `thread get`, `thread remove`, `translate$`) and the GUI metrics that `peek` reports.
#pragma once

struct Command;

// Runs the GUI function of a cFUNCTION command: pops its arguments, pushes its result and returns
// true; returns false, touching nothing, for function kinds that are not GUI functions.
bool gui_function(Command* cmd);

// peek("desktopwidth"), peek("desktopheight"): the main screen's size (starts the GUI).
int vi_DesktopWidth();
int vi_DesktopHeight();
// peek("menuheight"): the height of the first window's menu bar named "menubar", -1 without one.
int vi_MenuHeight();
// peek("tabheight"), peek("scrollbarwidth"): fixed metrics.
int vi_TabHeight();
int vi_ScrollbarWidth();
