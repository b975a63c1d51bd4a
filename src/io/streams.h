// Stream services that the rest of the interpreter uses.
#pragma once
#include <string_view>

// The next byte of a stream, or -1 at its end (peek(#n)); 0 and 1234 read standard input.
double peek_stream(int stream);
// The byte position of a stream (tell(#n)); for 1234 the bytes read from standard input so far.
double tell_stream(int stream);
// Writes a text to the current output stream (standard output, the terminal screen or a file).
void onestring(std::string_view text);
// Writes bytes to standard output as they are, in order with everything printed before.
void write_standard_output(std::string_view bytes);
// Writes out everything buffered for standard output and the file streams; called before anything
// else reaches the terminal (diagnostics, prompts, child processes) and at the end.
void flush_output();
// Writes the bytes buffered for standard output as a signal ends the program, without reporting
// a failure (io/output_guard.h).
void write_out_standard_output_quietly();
