// Print items and the stream switch for the standard stream.
#include <cmath>
#include <cstdio>

#include "builtins/format.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/routines.h"
#include "engine/stack.h"
#include "io/streams.h"

namespace {

enum PrintKind { LAST_NUMBER, LAST_STRING, LAST_TAB, LAST_NEWLINE };
PrintKind last_print = LAST_NEWLINE;
int current_stream = 1234;

void print_number(double x) {
    char text[64];
    if (x > -2147483648.0 && x < 2147483647.0 && x == std::trunc(x)) std::snprintf(text, sizeof text, "%d", static_cast<int>(x));
    else std::snprintf(text, sizeof text, "%g", x);
    if (last_print == LAST_NUMBER) onestring(" ");
    onestring(text);
    last_print = LAST_NUMBER;
}

}  // namespace

void onestring(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void flush_output() { std::fflush(stdout); }

void onestring_command(Command* cmd) { onestring(cmd->text); }

void print(Command* cmd) {
    switch (cmd->tag) {
        case 'd': print_number(pop(stNUMBER)->value); break;
        case 's': {
            StackEntry* e = pop(stSTRING);
            onestring(e->text);
            last_print = LAST_STRING;
            break;
        }
        case 't':
            onestring("\t");
            last_print = LAST_TAB;
            break;
        case 'n':
            onestring("\n");
            last_print = LAST_NEWLINE;
            break;
        case 'u':
        case 'U': {
            std::string format = pop(stSTRING)->text;
            std::string separators = cmd->tag == 'U' ? format : std::string();
            if (cmd->tag == 'U') format = pop(stSTRING)->text;
            double x = pop(stNUMBER)->value;
            std::string out;
            if (last_print == LAST_NUMBER) onestring(" ");
            if (format_number(x, format, separators, out)) onestring(out);
            else error(ERROR, "'" + format + "' is not a valid format");
            last_print = LAST_NUMBER;
            break;
        }
        default: break;
    }
}

void push_switch(Command* cmd) {
    int stream = static_cast<int>(std::trunc(pop(stNUMBER)->value));
    if (stream != 1234 && (stream < 1 || stream > 124)) {
        error(ERROR, format("invalid stream: %d (can handle only streams from 1 to %d)", stream, 124));
        return;
    }
    if (cmd->args == 0) stream = -stream;
    push_number(current_stream);
    current_stream = stream;
}

void pop_switch() { current_stream = static_cast<int>(pop(stNUMBER)->value); }
