// What print and input need from the terminal screen. While the screen is active, the standard
// stream prints at the screen's cursor and reads lines through the screen.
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
