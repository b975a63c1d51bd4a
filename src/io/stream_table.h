// The table of numbered file streams: which slots are open, in which direction, on which file.
#pragma once
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

// Programs number their file streams from 1 to this.
constexpr int HIGHEST_STREAM = 124;
// Automatically chosen numbers stop one short of the highest valid number.
constexpr int HIGHEST_AUTOMATIC_STREAM = 123;
// The number that stands for standard input and standard output everywhere a stream is named.
constexpr int STANDARD_STREAM = 1234;

enum StreamMode { STREAM_CLOSED = 0, STREAM_READ = 1, STREAM_WRITE = 2 };

struct StreamSlot {
    std::FILE* file = nullptr;
    int mode = STREAM_CLOSED;
    bool write_failed = false;  // a write failure was reported; the stream is not reported twice
    bool unflushed = false;     // written to since its buffer was last written out
    // Which file it is: a read stream waits only for the write streams that can change what it
    // reads (see file_for_reading).
    bool regular_file = false;
    dev_t device = 0;
    ino_t inode = 0;
};

// Only valid numbers (1 to 124) index this table.
StreamSlot& stream_slot(int number);

// A number of the program where an integer is needed: truncated toward zero, clamped to 32 bits.
int truncate_to_int(double value);

// Whether n is neither a file stream number (1 to 124) nor the standard stream; such a number is
// reported as the "invalid stream" error.
bool badstream(int n);

// Records the code and text that peek("error") and peek$("error") return.
void set_stream_error(int code, const std::string& text);

// Writes bytes to an open write stream; a failure is reported as an error.
void write_to_stream(int number, std::string_view bytes);

// The file of an open read stream, to be read without a lock (the streams are only used from the
// interpreter's thread). What other streams wrote to the same file is flushed first, so that it
// reads back completely; so is what went to a pipe or device, whose reader may be what answers,
// and everything before reading from one.
std::FILE* file_for_reading(int number);

// Reads one byte from an open read stream (EOF at the end).
inline int read_from_stream(int number) { return getc_unlocked(file_for_reading(number)); }

// Closes an open stream; output that cannot be written out is reported as an error.
void close_stream(int number);

// Writes out what the write streams hold in their buffers.
void flush_file_streams();
// The same without reporting failures, for a signal that ends the program (io/output_guard.h).
void write_out_file_streams_quietly();
