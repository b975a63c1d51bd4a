// Positioning file streams and reading their position.
#include <cctype>
#include <cstdio>
#include <string>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/output_guard.h"
#include "io/peek_poke.h"
#include "io/standard_input.h"
#include "io/stream_table.h"
#include "io/streams.h"

namespace {

// The origin of a seek by its name; -1 for any other name.
int seek_origin(const std::string& lowered) {
    if (lowered == "begin") return SEEK_SET;
    if (lowered == "here") return SEEK_CUR;
    if (lowered == "end") return SEEK_END;
    return -1;
}

// Positions stream n; returns 1, or 0 with the error code and text set.
int seek_stream(int n, int position, const std::string& mode) {
    int origin = seek_origin(mode);
    if (origin < 0) {
        set_stream_error(INVALID_SEEK_MODE, format("seek mode '%s' is none of begin,end,here", mode.c_str()));
        return 0;
    }
    if (badstream(n)) return 0;
    bool positioned = false;
    if (n == STANDARD_STREAM) {
        positioned = seek_standard_input(position, origin);
    } else {
        StreamSlot& slot = stream_slot(n);
        if (slot.mode == STREAM_CLOSED) {
            set_stream_error(STREAM_NOT_OPEN, format("stream %d not open", n));
            return 0;
        }
        // Positioning a write stream writes its buffer out.
        OutputWork work;
        positioned = std::fseek(slot.file, position, origin) == 0;
    }
    if (!positioned) {
        set_stream_error(POSITIONING_FAILED, format("could not position stream %d to byte %d", n, position));
        return 0;
    }
    return 1;
}

}  // namespace

void myseek(Command* cmd) {
    std::string mode = cmd->type == cSEEK2 ? pop(stSTRING)->text : std::string("begin");
    for (char& c : mode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    int position = truncate_to_int(pop_number());
    int n = truncate_to_int(pop_number());
    push_number(seek_stream(n, position, mode));
}

double tell_stream(int n) {
    if (badstream(n)) return 0;
    if (n == STANDARD_STREAM) return static_cast<double>(standard_input_position());
    StreamSlot& slot = stream_slot(n);
    if (slot.mode == STREAM_CLOSED) {
        error(ERROR, format("stream %d not opened", n));
        return 0;
    }
    // ftell gives -1 for a stream that has no position (a pipe or a terminal).
    return static_cast<double>(std::ftell(slot.file));
}
