// The interpreter's main routine and its option matching.
#pragma once

// Runs the whole interpreter; ends by throwing ProgramEnd with the exit code.
[[noreturn]] void mmain(int argc, char** argv);

// Whether word selects the option: with a negative min exactly -min characters are compared,
// otherwise word must be a prefix of option of at least min characters.
bool equal(const char* option, const char* word, int min);
