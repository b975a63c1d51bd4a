// input and line input: cutting the text of a stream into items.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/command.h"
#include "engine/stack.h"
#include "io/current_stream.h"
#include "io/io_commands.h"
#include "io/peek_poke.h"
#include "io/standard_input.h"
#include "io/stream_table.h"
#include "io/streams.h"

bool read_controls = false;

namespace {

// What onechar returns for a line feed and for the end of the input alike.
constexpr int END_OF_LINE = 0;
// One item holds at most this many bytes; the byte beyond is left for the next item.
constexpr size_t ITEM_LIMIT = 9999;

bool is_blank(int c) { return c == ' ' || c == '\t'; }

bool is_dropped_control(int c) {
    if (read_controls) return false;
    return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7f;
}

int onechar() {
    if (!checkstream()) return END_OF_LINE;
    for (;;) {
        int c = on_standard_stream() ? next_standard_char() : read_from_stream(current_stream);
        if (c == EOF || c == '\n') return END_OF_LINE;
        if (!is_dropped_control(c)) return c;
    }
}

void backchar(int c) {
    if (on_standard_stream()) back_standard_char();
    else std::ungetc(c, stream_slot(current_stream).file);
}

// Takes spaces and tabs; returns the first other character (taken as well).
int skip_blanks() {
    int c;
    do c = onechar();
    while (is_blank(c));
    return c;
}

// Reads one item into `item`. An item ends at the end of the line, at a blank unless the whole
// line is wanted, or at the limit; blanks after it and the end of the line are taken with it.
void read_item(bool whole_line, std::string& item) {
    item.clear();
    if (!whole_line) {
        int first = skip_blanks();
        if (first == END_OF_LINE) return;
        backchar(first);
    }
    for (;;) {
        int c = onechar();
        if (c == END_OF_LINE) return;
        if (!whole_line && is_blank(c)) break;
        if (item.size() >= ITEM_LIMIT) {
            backchar(c);
            return;
        }
        item.push_back(static_cast<char>(c));
    }
    int next = skip_blanks();
    if (next != END_OF_LINE) backchar(next);
}

}  // namespace

void myread(Command* cmd) {
    static std::string item;
    read_item(cmd->args == 1, item);
    if (cmd->tag == 's') {
        push_string(item);
        return;
    }
    // Like scanning with "%lf": the leading number counts, anything after it is ignored.
    push_number(std::strtod(item.c_str(), nullptr));
}

void chkprompt() {
    if (on_standard_stream() && standard_line_used_up() && !prompted) onestring("?");
}
