// Standard input, read one line at a time into a buffer that input takes its items from.
#pragma once

// The next byte of the current line, reading a new line when this one is used up; EOF at the end
// of the input.
int next_standard_char();
// Steps back over the byte just taken (never before the start of the line).
void back_standard_char();
// Whether every byte of the current line, its line feed included, has been taken.
bool standard_line_used_up();

// Byte access for peek, eof and tell on the standard stream: the rest of the current line comes
// first, then standard input itself.
int read_standard_byte();
bool standard_input_ended();
long standard_input_position();
// Positions standard input where it is a file (as fseek does); the rest of the current line is
// dropped. False when standard input cannot be positioned.
bool seek_standard_input(long offset, int origin);
