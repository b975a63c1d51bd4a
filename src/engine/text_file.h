// Reading a program or library file whole.
#pragma once
#include <string>

// Reads the file into text; false (with errno set) when it cannot be opened or read.
bool read_text_file(const std::string& path, std::string& text);
