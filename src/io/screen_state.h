// What the files that drive the terminal screen share: whether it runs, and its colours.
#pragma once
#include "io/curses_library.h"

#include <string_view>

// Starts curses on the terminal, once it is known that curses can drive it; reports why not.
bool start_terminal();
// Makes Ctrl-Z suspend the program on the calling thread, the one that drives the screen.
void suspend_on_this_thread();

// False, after reporting "need to call 'clear screen' first", while the screen is not active.
bool screen_ready();

// Starts colour support and defines the colour pairs; run once when the screen starts.
void initcol();
// Whether the terminal shows the colours (otherwise reverse video stands in for them).
bool screen_has_colours();
// The attribute of text in the standard colours: their pair, or normal video without colours.
attr_t standard_attribute();

// Colour numbers of this system: 0 black, 1 white, 2 red, 3 blue, 4 green, 5 yellow, 6 cyan,
// 7 magenta. A name is matched after lowering, against the names and the short names; -1 if
// unknown.
int name2vc(std::string_view name);
// The capitalised short name of a colour number ("Bla" ... "Mag"), "***" outside 0 to 7.
const char* vc2short(int colour);
// The pair that shows a foreground on a background.
constexpr int colour_pair(int foreground, int background) { return background + 8 * foreground; }
// The colour numbers that a pair shows.
void pair_colours(int pair, int& foreground, int& background);
