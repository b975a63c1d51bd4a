// What the rest of the interpreter needs from the terminal screen. While the screen is active, the
// standard stream prints at the screen's cursor and reads lines through the screen.
#pragma once
#include <string>
#include <string_view>

bool screen_active();
// Adds a text at the cursor and refreshes.
void screen_add_text(std::string_view text);
// Moves the cursor to the start of the next row, scrolling at the last row, and refreshes.
void screen_newline();
// Reads one line with echo, without its line feed; the cursor then stands on the next row.
std::string screen_read_line();

// The size of the screen in character cells (peek "screenheight" and "screenwidth"); 0 until
// 'clear screen' has started it.
int screen_lines();
int screen_columns();

// inkey$(timeout): the name of the next key, or "" when none came within the timeout (in seconds;
// negative waits without limit).
void inkey(double timeout, std::string& key);
// getscreen$(x1, y1, x2, y2): the rectangle's cells as a screen string.
void getchars(int x1, int y1, int x2, int y2, std::string& cells);
