// Opening and closing file streams.
#include <sys/stat.h>

#include <stdio_ext.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/peek_poke.h"
#include "io/stream_table.h"

namespace {

// cOPEN's flags: which of the optional operands were given.
constexpr int OPEN_NUMBER_GIVEN = 1;
constexpr int OPEN_MODE_GIVEN = 2;

struct FileMode {
    const char* text;
    int mode;
};

// Compared exactly; the text goes to the platform's file opening as it is.
constexpr FileMode file_modes[] = {
    {"r", STREAM_READ}, {"w", STREAM_WRITE}, {"a", STREAM_WRITE}, {"rb", STREAM_READ}, {"wb", STREAM_WRITE}, {"ab", STREAM_WRITE},
};

int lookup_mode(const std::string& text) {
    for (const FileMode& m : file_modes)
        if (text == m.text) return m.mode;
    return STREAM_CLOSED;
}

int lowest_closed_stream() {
    for (int n = 1; n <= HIGHEST_AUTOMATIC_STREAM; ++n)
        if (stream_slot(n).mode == STREAM_CLOSED) return n;
    return 0;
}

// Opens the file with the mode's text, close-on-exec ("e"), so that the programs that system and
// system$ start do not inherit it, and tells what it is in `status`. A directory opens for
// reading but reads as nothing: it fails as writing to it does. Null, with errno set, on failure.
std::FILE* open_file(const std::string& name, const std::string& mode_text, struct stat& status) {
    std::FILE* file = std::fopen(name.c_str(), (mode_text + 'e').c_str());
    if (!file) return nullptr;
    // Only the interpreter's thread uses the streams: no call needs to take the file's lock.
    __fsetlocking(file, FSETLOCKING_BYCALLER);
    // A file that cannot be told apart from others counts as no regular file.
    if (fstat(fileno(file), &status) != 0) status = {};
    if (S_ISDIR(status.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

// Opens a file on stream n; returns n, or 0 with the error code and text set.
int open_stream(int n, const std::string& name, const std::string& mode_text) {
    if (n < 1 || n > HIGHEST_STREAM) {
        set_stream_error(INVALID_STREAM_NUMBER, format("invalid stream number %d", n));
        return 0;
    }
    StreamSlot& slot = stream_slot(n);
    if (slot.mode != STREAM_CLOSED) {
        set_stream_error(STREAM_IN_USE, "stream already in use");
        return 0;
    }
    int mode = lookup_mode(mode_text);
    if (mode == STREAM_CLOSED) {
        set_stream_error(INVALID_FILE_MODE, format("'%s' is not a valid filemode", mode_text.c_str()));
        return 0;
    }
    // A file still being written on another stream reads back with everything printed so far.
    flush_file_streams();
    struct stat status;
    std::FILE* file = open_file(name, mode_text, status);
    if (!file) {
        set_stream_error(OPEN_FAILED, format("could not open '%s': %s", name.c_str(), std::strerror(errno)));
        return 0;
    }
    slot = StreamSlot();
    slot.file = file;
    slot.mode = mode;
    slot.regular_file = S_ISREG(status.st_mode);
    slot.device = status.st_dev;
    slot.inode = status.st_ino;
    errorcode = 0;
    return n;
}

}  // namespace

void myopen(Command* cmd) {
    static const std::string read_mode = "r";
    const std::string& mode = cmd->args & OPEN_MODE_GIVEN ? pop(stSTRING)->text : read_mode;
    const std::string& name = pop(stSTRING)->text;
    int n = 0;
    if (cmd->args & OPEN_NUMBER_GIVEN) {
        n = truncate_to_int(pop_number());
    } else {
        n = lowest_closed_stream();
        if (!n) {
            set_stream_error(TOO_MANY_OPEN_FILES, "reached maximum number of open files");
            push_number(0);
            return;
        }
    }
    // The popped texts stay readable until this push.
    push_number(open_stream(n, name, mode));
}

void checkopen() {
    if (pop_number() <= 0) error(ERROR, errorstring);
}

void myclose() {
    int n = truncate_to_int(pop_number());
    if (badstream(n) || n == STANDARD_STREAM) return;
    StreamSlot& slot = stream_slot(n);
    if (slot.mode == STREAM_CLOSED) {
        error(WARNING, format("stream %d already closed", n));
        return;
    }
    close_stream(n);
}
