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

// What an item's source gives for a line feed and for the end of the input alike.
constexpr int END_OF_LINE = 0;
// One item holds at most this many bytes; the byte beyond is left for the next item.
constexpr size_t ITEM_LIMIT = 9999;

bool is_blank(int c) { return c == ' ' || c == '\t'; }

// Where the bytes of one item come from: the line of standard input, or a file stream that was
// checked once for the item and is then read through its buffer without a lock.
class ItemSource {
public:
    // The current stream, which checkstream has let through.
    ItemSource()
        : file(on_standard_stream() ? nullptr : file_for_reading(current_stream)), keep_controls(read_controls) {}

    // The next byte that input counts (control characters dropped), or END_OF_LINE at a line feed
    // and at the end of the input alike.
    int next() {
        for (;;) {
            int c = file ? getc_unlocked(file) : next_standard_char();
            if (c == EOF || c == '\n') return END_OF_LINE;
            if (keep_controls || !is_control(c)) return c;
        }
    }

    void put_back(int c) {
        if (file) std::ungetc(c, file);
        else back_standard_char();
    }

    // Takes spaces and tabs; returns the first other character (taken as well).
    int skip_blanks() {
        int c;
        do c = next();
        while (is_blank(c));
        return c;
    }

private:
    // Control characters other than the tab (the line feed ends the line before this test).
    static bool is_control(int c) { return (c < 0x20 && c != '\t') || c == 0x7f; }

    std::FILE* file;
    bool keep_controls;
};

// Reads one item into `item`. An item ends at the end of the line, at a blank unless the whole
// line is wanted, or at the limit; blanks after it and the end of the line are taken with it.
// The bytes gather in a block of the item's largest size, which the item then takes at once.
void read_item(ItemSource& source, bool whole_line, std::string& item) {
    static char text[ITEM_LIMIT];
    size_t length = 0;
    if (!whole_line) {
        int first = source.skip_blanks();
        if (first == END_OF_LINE) return;
        source.put_back(first);
    }
    for (;;) {
        int c = source.next();
        if (c == END_OF_LINE) break;
        if (!whole_line && is_blank(c)) {
            int next = source.skip_blanks();
            if (next != END_OF_LINE) source.put_back(next);
            break;
        }
        if (length == ITEM_LIMIT) {
            source.put_back(c);
            break;
        }
        text[length++] = static_cast<char>(c);
    }
    item.assign(text, length);
}

}  // namespace

void myread(Command* cmd) {
    static std::string item;
    item.clear();
    // A stream that is not open for reading gives an empty item, after the error.
    if (checkstream()) {
        ItemSource source;
        read_item(source, cmd->args == 1, item);
    }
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
