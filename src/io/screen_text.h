// Characters in the cells of the terminal screen, counted as the terminal counts them: a wide
// character takes two cells (the second is its right half), a combining mark none (it joins the
// character before it), a control character two (shown as ^X). A byte that is not UTF-8, and a
// character that the terminal cannot show, take one cell and show as U+FFFD.
//
// Every cell is written through curses' copying of whole characters, which blanks both halves of
// a wide character that is partly overwritten, as the terminal does; so the screen never holds
// half a character, and walking a row from its first column finds each wide character's halves.
#pragma once
#include <string>
#include <string_view>

#include "io/screen_state.h"

// The cells that a character takes where the screen shows it.
int shown_width(char32_t character);

// Adds program text at the cursor in the current attribute, as the terminal shows it: wrapping at
// the end of a row and scrolling on the last; line feed, carriage return, tab and backspace move
// the cursor as curses moves it.
void add_screen_text(std::string_view bytes);

// Whether the cell is the right half of a wide character.
bool is_right_half(int row, int column);
// Whether the cell holds a wide character, so that the next one is its right half.
bool is_wide_cell(int row, int column);

// The character in a cell, with its combining marks, as UTF-8 (a space for one that cannot be
// shown), and its colour pair.
void read_cell(int row, int column, std::string& character, short& pair);

// Writes a character given as UTF-8 (with its combining marks) into a cell without moving the
// cursor. A control character is written as a space, a byte that is not UTF-8 as U+FFFD, and a
// wide character that does not fit before the end of the row as a blank.
void write_cell(int row, int column, std::string_view character, attr_t attributes, short pair);
