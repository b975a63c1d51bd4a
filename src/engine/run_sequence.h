// The interpreter's main routine and its option matching.
#pragma once

// Runs the whole interpreter and returns the exit code; an end from within the run (exit, a fatal
// error) throws ProgramEnd with it instead.
int mmain(int argc, char** argv);

// The interpreter's records made empty and ready for a program: the diagnostics, the symbols, the
// stack and the command list.
void initialize();

// Compiles the main program, program_text or, when interactive, standard input, under
// main_file_name, with what it imports; errors are reported and leave errorlevel at ERROR.
void compile_main_program();

// Whether word selects the option: with a negative min exactly -min characters are compared,
// otherwise word must be a prefix of option of at least min characters.
bool equal(const char* option, const char* word, int min);
