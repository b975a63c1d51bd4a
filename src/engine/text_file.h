// Reading a program or library file whole.
#pragma once
#include <cstdio>
#include <string>

// Reads the file into text; false (with errno set) when it cannot be opened or read.
bool read_text_file(const std::string& path, std::string& text);

// The same for program text: a UTF-8 byte-order mark that an editor wrote at the start of the file
// is left out, as the scanner would take its three bytes for text.
bool read_program_file(const std::string& path, std::string& text);

// Moves a file just opened for reading past a UTF-8 byte-order mark at its start.
void skip_byte_order_mark(std::FILE* file);
