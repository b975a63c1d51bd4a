#include "io/standard_input.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "builtins/interrupts.h"
#include "engine/diagnostics.h"
#include "io/current_stream.h"
#include "io/screen.h"
#include "io/streams.h"

namespace {

// The current line with its line feed; a line is kept whole however long it is.
std::string line;
size_t position = 0;
// Bytes of standard input taken before the current line, for tell(#1234).
long taken_before = 0;

// One line from standard input, its line feed included; empty at the end of the input.
void read_line_from_stdin() {
    static char* buffer = nullptr;
    static size_t capacity = 0;
    ssize_t length = ::getline(&buffer, &capacity, stdin);
    if (length > 0) {
        line.assign(buffer, static_cast<size_t>(length));
    } else if (std::ferror(stdin)) {
        int failure = errno;
        std::clearerr(stdin);
        // A signal that ends the program ends the read as the end of the input would.
        if (!interrupted()) error(ERROR, format("could not read standard input: %s", std::strerror(failure)));
    }
}

void readline() {
    flush_output();
    taken_before += static_cast<long>(line.size());
    line.clear();
    position = 0;
    if (screen_active()) {
        line = screen_read_line();
        line += '\n';
    } else {
        read_line_from_stdin();
    }
    prompted = false;
}

}  // namespace

int next_standard_char() {
    if (position >= line.size()) readline();
    if (line.empty()) return EOF;
    return static_cast<unsigned char>(line[position++]);
}

void back_standard_char() {
    if (position > 0) --position;
}

bool standard_line_used_up() { return position >= line.size(); }

int read_standard_byte() {
    if (position < line.size()) return static_cast<unsigned char>(line[position++]);
    flush_output();
    int c = std::getc(stdin);
    if (c != EOF) ++taken_before;
    return c;
}

bool standard_input_ended() {
    if (position < line.size()) return false;
    flush_output();
    int c = std::getc(stdin);
    if (c == EOF) return true;
    std::ungetc(c, stdin);
    return false;
}

long standard_input_position() { return taken_before + static_cast<long>(position); }

bool seek_standard_input(long offset, int origin) {
    // Standard input itself stands after the buffered line, not at the position the program sees.
    if (origin == SEEK_CUR) {
        offset += standard_input_position();
        origin = SEEK_SET;
    }
    if (std::fseek(stdin, offset, origin) != 0) return false;
    line.clear();
    position = 0;
    taken_before = std::ftell(stdin);
    return true;
}
