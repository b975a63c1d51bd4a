// Switching print and input between the standard stream and the file streams.
#include "io/current_stream.h"

#include <cstdlib>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/stream_table.h"

int current_stream = STANDARD_STREAM;
bool prompted = false;

// Replaces the stream number on the stack with the stream in use until now, which pop_switch later
// takes back.
void push_switch(Command* cmd) {
    int n = truncate_to_int(pop_number());
    if (badstream(n)) return;
    bool for_input = cmd->args != 0;
    // The sign carries the direction: printing to stream 5 stores -5, reading from it stores 5.
    if (!for_input) n = -n;
    if (infolevel >= DEBUG) error(DEBUG, format("pushing %d on stack, switching to %d", current_stream, n));
    push_number(current_stream);
    current_stream = n;
}

void pop_switch() {
    int n = truncate_to_int(pop_number());
    if (infolevel >= DEBUG) error(DEBUG, format("popping %d from stack, switching to it", n));
    current_stream = n;
}

// Neither switch looks at the mode, so it is tested here at the transfer, which also catches a
// stream closed after the switch.
bool checkstream() {
    if (on_standard_stream()) return true;
    int n = std::abs(current_stream);
    int mode = stream_slot(n).mode;
    if (current_stream > 0 && mode != STREAM_READ) {
        error(ERROR, format("stream %d not open for reading", n));
        return false;
    }
    if (current_stream < 0 && mode != STREAM_WRITE) {
        error(ERROR, format("stream %d not open for writing or printing", n));
        return false;
    }
    return true;
}
