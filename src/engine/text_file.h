// Reading a program or library file whole.
#pragma once
#include <string>

// Reads the file into text; false (with errno set) when it cannot be opened or read.
bool read_text_file(const std::string& path, std::string& text);

enum class RegularFileRead { READ, NOT_READ, NOT_REGULAR };
// The same for a file that must be a regular one: anything else (a FIFO, a device, a directory) is
// not even opened for reading, as it might block or never end.
RegularFileRead read_regular_text_file(const std::string& path, std::string& text);
