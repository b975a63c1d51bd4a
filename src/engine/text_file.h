// Reading a program or library file whole.
#pragma once
#include <cstdio>
#include <string>

// Reads the file into text; false (with errno set) when it cannot be opened or read.
bool read_text_file(const std::string& path, std::string& text);

enum class RegularFileRead { READ, NOT_READ, NOT_REGULAR };
// The same for a file that must be a regular one: anything else (a FIFO, a device, a directory) is
// not even opened for reading, as it might block or never end.
RegularFileRead read_regular_text_file(const std::string& path, std::string& text);

// Program text goes without the UTF-8 byte-order mark that an editor may write at the start of a
// file, as the scanner would take its three bytes for text.
bool read_program_file(const std::string& path, std::string& text);
void drop_byte_order_mark(std::string& text);
// Moves a file just opened for reading past a byte-order mark at its start.
void skip_byte_order_mark(std::FILE* file);
