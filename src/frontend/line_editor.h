// Line editing for a program typed in at a terminal: arrow keys move in the line and through the
// lines typed before, as in a shell. The editing library (libedit) is loaded when the first line
// is read, so that no other start pays for it; without it, or when standard input is no terminal,
// lines are read as they come.
#pragma once
#include <optional>
#include <string>

// Whether lines of standard input are read through the line editor: standard input is a terminal
// and the library could be loaded. Decided at the first call.
bool line_editor_active();

// The next line typed, with its line feed; none at the end of the input.
std::optional<std::string> line_editor_read();
