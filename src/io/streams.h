// Stream services that the built-in functions use.
#pragma once
#include <string>

// The next byte of a stream, or its error value (peek(#n)).
double peek_stream(int stream);
// The position of a stream (tell(#n)).
double tell_stream(int stream);
// Writes a text to the current output stream (standard output or a file).
void onestring(const std::string& text);
// Writes out everything buffered for standard output; called before anything else reaches the
// terminal (diagnostics, prompts, child processes) and at the end.
void flush_output();
