// Where the running vek is installed, and the places that follow from it: the directories searched
// for libraries when no -librarypath is given.
#pragma once
#include <string>
#include <vector>

// The directory that holds the running executable; empty when the kernel does not say.
std::string executable_directory();

// The library directories searched by default, in order: the user's own
// ($XDG_DATA_HOME/vek/lib, else ~/.local/share/vek/lib), the machine's own
// (/usr/local/share/vek/lib), then the installation's, found from the executable's directory so
// that it follows the prefix actually installed to. None is listed twice. Computed once, at the
// first call: a program that imports nothing from them never asks.
const std::vector<std::string>& default_library_directories();

// The same, joined with ':' as the usage text shows them.
std::string default_library_directories_text();
