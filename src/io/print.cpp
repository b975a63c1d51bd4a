// The items of a print statement and the text output they all go through.
#include <cassert>
#include <charconv>
#include <cstdlib>
#include <string>

#include "builtins/format.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "io/current_stream.h"
#include "io/io_commands.h"
#include "io/screen.h"
#include "io/stream_table.h"
#include "io/streams.h"

namespace {

enum PrintKind { PRINTED_NUMBER, PRINTED_STRING, PRINTED_TAB, PRINTED_NEWLINE };

// Consecutive numbers are kept apart by one space, also across statements that end with ';'.
PrintKind last_printed = PRINTED_NEWLINE;

// A space before a number that follows a number, then the number itself.
void print_number(double x) {
    // A leading space, an integer of at most 11 characters, or "%g" of a double (at most 13).
    char text[32];
    char* end = text;
    if (last_printed == PRINTED_NUMBER) *end++ = ' ';
    // Integers print without exponent only inside the 32-bit range, bounds excluded.
    if (x > -2147483648.0 && x < 2147483647.0 && x == static_cast<int>(x)) {
        end = std::to_chars(end, text + sizeof text, static_cast<int>(x)).ptr;
    } else {
        // The same text as printf's "%g", without parsing a format for every number.
        end = std::to_chars(end, text + sizeof text, x, std::chars_format::general, 6).ptr;
    }
    onestring(std::string_view(text, static_cast<size_t>(end - text)));
    last_printed = PRINTED_NUMBER;
}

void print_using(bool with_separators) {
    // The popped entries stay readable: nothing is pushed until the item is printed.
    static const std::string default_separators;
    const std::string& separators = with_separators ? pop(stSTRING)->text : default_separators;
    const std::string& picture = pop(stSTRING)->text;
    double x = pop_number();
    static std::string formatted;
    formatted.clear();
    if (format_number(x, picture, separators, formatted)) {
        if (last_printed == PRINTED_NUMBER) onestring(" ");
        onestring(formatted);
    } else {
        error(ERROR, format("'%s' is not a valid format", picture.c_str()));
    }
    last_printed = PRINTED_NUMBER;
}

void print_newline() {
    if (screen_active() && on_standard_stream()) {
        prompted = true;
        screen_newline();
    } else {
        onestring("\n");
    }
    last_printed = PRINTED_NEWLINE;
}

}  // namespace

void onestring(std::string_view text) {
    if (!checkstream()) return;
    prompted = true;
    if (on_standard_stream()) {
        if (screen_active()) screen_add_text(text);
        else write_standard_output(text);
    } else {
        write_to_stream(std::abs(current_stream), text);
    }
}

void onestring_command(Command* cmd) { onestring(cmd->text); }

void print(Command* cmd) {
    switch (cmd->tag) {
        case 'd': print_number(pop_number()); break;
        case 's':
            onestring(pop(stSTRING)->text);
            last_printed = PRINTED_STRING;
            break;
        case 't':
            onestring("\t");
            last_printed = PRINTED_TAB;
            break;
        case 'n': print_newline(); break;
        case 'u': print_using(false); break;
        case 'U': print_using(true); break;
        default: assert(!"print item kind"); break;
    }
}
