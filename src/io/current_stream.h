// The stream that print and input use right now, and the checks every transfer makes on it.
#pragma once
#include "io/stream_table.h"

// The absolute value names the stream (1 to 124, or 1234 for the standard stream); a negative value
// means the stream is used for output, a positive one for input.
extern int current_stream;

// Whether anything was printed since the last line was read from standard input.
extern bool prompted;

inline bool on_standard_stream() { return current_stream == STANDARD_STREAM || current_stream == -STANDARD_STREAM; }

// Whether the current stream is open in the direction it is used in; reports the error if not.
bool checkstream();
