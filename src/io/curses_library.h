// The terminal screen's curses, loaded when a program first starts the screen (`clear screen`):
// a console program that never does starts without mapping and relocating the curses libraries,
// a good part of an otherwise empty start, and no copy of them is built into vek.
//
// The screen's files call curses as usual. vek defines each function it calls
// (io/curses_functions.def) itself, passing the call on to the library's own; curses' variables
// (stdscr, COLS, LINES, COLORS, COLOR_PAIRS) are reached through their addresses in the library,
// by the macros below. vek's definitions are not in its dynamic symbol table, so the library's
// calls among its own functions stay its own.
#pragma once
// Curses otherwise defines pseudo-functions such as clear() and move() as macros, which would
// rewrite std::string::clear() and the like in every file that includes this one.
#define NCURSES_NOMACROS
// The wide-character functions: cells hold characters, not bytes.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <string>

// Loads the library, once; false with the reason when it cannot be loaded. Every other curses call
// comes after a successful load.
bool load_curses_library(std::string& failure);

struct CursesVariables {
    WINDOW** screen = nullptr;
    int* column_count = nullptr;
    int* line_count = nullptr;
    int* colours = nullptr;
    int* colour_pairs = nullptr;
};
extern CursesVariables curses_variables;

#define stdscr (*curses_variables.screen)
#define COLS (*curses_variables.column_count)
#define LINES (*curses_variables.line_count)
#define COLORS (*curses_variables.colours)
#define COLOR_PAIRS (*curses_variables.colour_pairs)
