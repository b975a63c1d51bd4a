/*
 * Keeps the numbered file streams in one fixed table and handles their writing, flushing and
 * closing. A write puts its stream on a list of unflushed ones; fetching a file for reading walks
 * that list and flushes the writers the reader may depend on. An error report flushes the streams
 * again, so the table and the list are brought up to date before a failure is reported.
 */
#include "io/stream_table.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "io/output_guard.h"

namespace {

// Indexed by stream number; slot 0 stays unused.
StreamSlot slots[HIGHEST_STREAM + 1];
// The write streams written to since their buffers were last written out, in no order: a read
// looks through these alone.
std::vector<int> unflushed_streams;

void forget_unflushed(int number, StreamSlot& slot) {
    if (!slot.unflushed) return;
    slot.unflushed = false;
    // The flag and the list change together, so a flagged stream is found here; erasing at end()
    // would be undefined.
    unflushed_streams.erase(std::find(unflushed_streams.begin(), unflushed_streams.end(), number));
}

void report_write_failure(int number, StreamSlot& slot) {
    if (slot.write_failed) return;
    // Marked before reporting: the report flushes the streams again.
    slot.write_failed = true;
    error(ERROR, format("could not write to stream %d: %s", number, std::strerror(errno)));
}

void flush_stream(int number, StreamSlot& slot) {
    forget_unflushed(number, slot);
    if (std::fflush(slot.file) != 0) report_write_failure(number, slot);
}

}  // namespace

StreamSlot& stream_slot(int number) { return slots[number]; }

int truncate_to_int(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it. With
    // the limits handled first, 3e9 gives 2147483647 and -2.7 gives -2.
    if (std::isnan(value)) return 0;
    if (value <= INT_MIN) return INT_MIN;
    if (value >= INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

bool badstream(int n) {
    if ((n >= 1 && n <= HIGHEST_STREAM) || n == STANDARD_STREAM) return false;
    error(ERROR, format("invalid stream: %d (can handle only streams from 1 to %d)", n, HIGHEST_STREAM));
    return true;
}

void set_stream_error(int code, const std::string& text) {
    errorcode = code;
    errorstring = text;
}

void write_to_stream(int number, std::string_view bytes) {
    OutputWork work;
    StreamSlot& slot = slots[number];
    if (!slot.unflushed) {
        slot.unflushed = true;
        unflushed_streams.push_back(number);
    }
    if (fwrite_unlocked(bytes.data(), 1, bytes.size(), slot.file) != bytes.size()) report_write_failure(number, slot);
}

std::FILE* file_for_reading(int number) {
    StreamSlot& reader = slots[number];
    if (unflushed_streams.empty()) return reader.file;
    OutputWork work;
    // Backwards, as flushing takes the stream out of the list; a failure's report flushes all the
    // streams, which may empty it.
    for (size_t i = unflushed_streams.size(); i-- > 0;) {
        if (i >= unflushed_streams.size()) continue;
        int writer = unflushed_streams[i];
        StreamSlot& slot = slots[writer];
        bool same_file = slot.device == reader.device && slot.inode == reader.inode;
        // A writer keeps its buffer only when both files are regular and differ in device or
        // inode.
        if (!reader.regular_file || !slot.regular_file || same_file) flush_stream(writer, slot);
    }
    return reader.file;
}

void close_stream(int number) {
    OutputWork work;
    StreamSlot& slot = slots[number];
    forget_unflushed(number, slot);
    bool closed = std::fclose(slot.file) == 0;
    // The copy keeps the mode and the reported flag for the check below. The slot is emptied
    // before the report, whose flush of all write streams would otherwise use the closed file.
    StreamSlot closing = slot;
    slot = StreamSlot();
    if (!closed && closing.mode == STREAM_WRITE) report_write_failure(number, closing);
}

void flush_file_streams() {
    OutputWork work;
    for (int number = 1; number <= HIGHEST_STREAM; ++number) {
        StreamSlot& slot = slots[number];
        if (slot.mode == STREAM_WRITE) flush_stream(number, slot);
    }
}

void write_out_file_streams_quietly() {
    for (StreamSlot& slot : slots)
        if (slot.mode == STREAM_WRITE) std::fflush(slot.file);
}
