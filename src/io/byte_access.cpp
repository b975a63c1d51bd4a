// Byte-wise access to streams: eof, peek(#n) and poke #n.
#include <cstdio>
#include <string_view>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/standard_input.h"
#include "io/stream_table.h"
#include "io/streams.h"

namespace {

// peek(#0) reads standard input as well.
constexpr int STANDARD_INPUT_SLOT = 0;

// Finds the end by trying to read one byte, since a stream shows its end only when a read fails. A
// stream not open for reading counts as ended.
bool ended(int n) {
    if (n == STANDARD_STREAM) return standard_input_ended();
    StreamSlot& slot = stream_slot(n);
    if (slot.mode != STREAM_READ) return true;
    int c = read_from_stream(n);
    if (c == EOF) return true;
    // Put back so that the test takes nothing: the next read gets this same byte.
    std::ungetc(c, slot.file);
    return false;
}

}  // namespace

void testeof(Command*) {
    int n = truncate_to_int(pop_number());
    if (badstream(n)) {
        // A result is pushed on this path too, because the number was already popped.
        push_number(0);
        return;
    }
    push_number(ended(n) ? 1 : 0);
}

// Unlike ended, this takes the byte. The end gives -1, which no byte can be; 0 may be a zero byte
// or follow an error.
double peek_stream(int n) {
    if (n == STANDARD_INPUT_SLOT || n == STANDARD_STREAM) {
        int c = read_standard_byte();
        return c == EOF ? -1 : c;
    }
    if (badstream(n)) return 0;
    if (stream_slot(n).mode != STREAM_READ) {
        error(ERROR, format("stream %d not open for reading", n));
        return 0;
    }
    int c = read_from_stream(n);
    return c == EOF ? -1 : c;
}

// The value lies above the stream number, so it is popped first.
void pokefile(Command* cmd) {
    bool is_text = cmd->tag == 'S';
    // Popped entries stay readable: nothing is pushed here.
    StackEntry* value = pop(is_text ? stSTRING : stNUMBER);
    int n = truncate_to_int(pop_number());
    if (badstream(n)) return;
    if (n != STANDARD_STREAM && stream_slot(n).mode != STREAM_WRITE) {
        error(ERROR, format("Stream %d not open for writing", n));
        return;
    }
    char byte = 0;
    std::string_view bytes;
    if (is_text) {
        bytes = value->text;
    } else {
        int number = truncate_to_int(value->value);
        if (number < 0 || number > 255) {
            error(ERROR, "stream poke out of byte range (0..255)");
            return;
        }
        // Declared outside this branch because bytes only points at it until the write below.
        byte = static_cast<char>(number);
        bytes = std::string_view(&byte, 1);
    }
    if (n == STANDARD_STREAM) write_standard_output(bytes);
    else write_to_stream(n, bytes);
}
