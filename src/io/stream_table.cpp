#include "io/stream_table.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "io/output_guard.h"

namespace {

// Indexed by stream number; slot 0 stays unused.
StreamSlot slots[HIGHEST_STREAM + 1];
// Set by every write to a file; reads flush the write streams first only when it is set.
bool unflushed_writes = false;

void report_write_failure(int number, StreamSlot& slot) {
    if (slot.write_failed) return;
    // Marked before reporting: the report flushes the streams again.
    slot.write_failed = true;
    error(ERROR, format("could not write to stream %d: %s", number, std::strerror(errno)));
}

}  // namespace

StreamSlot& stream_slot(int number) { return slots[number]; }

int truncate_to_int(double value) {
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
    unflushed_writes = true;
    if (fwrite_unlocked(bytes.data(), 1, bytes.size(), slot.file) != bytes.size()) report_write_failure(number, slot);
}

std::FILE* file_for_reading(int number) {
    if (unflushed_writes) flush_file_streams();
    return slots[number].file;
}

void close_stream(int number) {
    OutputWork work;
    StreamSlot& slot = slots[number];
    bool closed = std::fclose(slot.file) == 0;
    StreamSlot closing = slot;
    slot = StreamSlot();
    if (!closed && closing.mode == STREAM_WRITE) report_write_failure(number, closing);
}

void flush_file_streams() {
    OutputWork work;
    unflushed_writes = false;
    for (int number = 1; number <= HIGHEST_STREAM; ++number) {
        StreamSlot& slot = slots[number];
        if (slot.mode == STREAM_WRITE && std::fflush(slot.file) != 0) report_write_failure(number, slot);
    }
}

void write_out_file_streams_quietly() {
    for (StreamSlot& slot : slots)
        if (slot.mode == STREAM_WRITE) std::fflush(slot.file);
}
