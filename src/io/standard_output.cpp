// Standard output is collected in a buffer and written out in large pieces; on a terminal every
// text appears at once, as the user watches it.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/diagnostics.h"
#include "io/output_guard.h"
#include "io/stream_table.h"
#include "io/streams.h"

namespace {

// Large enough that writing to a file or pipe costs few system calls, small enough to stay cheap.
constexpr size_t STDOUT_BUFFER_LIMIT = 1 << 16;

const bool terminal_output = isatty(STDOUT_FILENO);
std::string pending_bytes;
bool failure_reported = false;

void write_pending() {
    if (pending_bytes.empty()) return;
    errno = 0;
    bool complete = std::fwrite(pending_bytes.data(), 1, pending_bytes.size(), stdout) == pending_bytes.size();
    complete = std::fflush(stdout) == 0 && complete;
    int failure = errno ? errno : EIO;
    // Cleared before any report: the report itself flushes standard output.
    pending_bytes.clear();
    if (!complete && !failure_reported) {
        failure_reported = true;
        error(ERROR, format("could not write to standard output: %s", std::strerror(failure)));
    }
}

}  // namespace

void write_standard_output(std::string_view bytes) {
    OutputWork work;
    pending_bytes.append(bytes);
    if (terminal_output || pending_bytes.size() >= STDOUT_BUFFER_LIMIT) write_pending();
}

void flush_output() {
    OutputWork work;
    write_pending();
    flush_file_streams();
}

void write_out_standard_output_quietly() {
    const char* bytes = pending_bytes.data();
    size_t left = pending_bytes.size();
    while (left > 0) {
        ssize_t written = write(STDOUT_FILENO, bytes, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        left -= static_cast<size_t>(written);
    }
}
