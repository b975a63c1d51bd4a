// Line input on the terminal screen: the user types a line into a field that runs from the cursor
// to the end of its row, and edits it there: the cursor keys, Home and End move without erasing,
// Backspace and Delete erase before and after the cursor, the terminal's kill key erases it all,
// typing inserts at the cursor. The keys are read one at a time, with the interrupt and suspend
// keys acting as everywhere else.
#include <algorithm>
#include <string>

#include "builtins/interrupts.h"
#include "engine/diagnostics.h"
#include "io/edited_line.h"
#include "io/peek_poke.h"
#include "io/screen.h"
#include "io/screen_keys.h"
#include "io/screen_text.h"

namespace {

// The longest line that input takes from the screen, as from standard input.
constexpr size_t LINE_CAPACITY = 9999;

// The cursor is hidden while the program draws; a user typing a line needs to see where.
class VisibleCursor {
public:
    VisibleCursor() {
        leaveok(stdscr, FALSE);
        curs_set(1);
    }
    ~VisibleCursor() {
        curs_set(0);
        leaveok(stdscr, TRUE);
    }
    VisibleCursor(const VisibleCursor&) = delete;
    VisibleCursor& operator=(const VisibleCursor&) = delete;
};

bool is_control(int code) { return code < 0x20 || code == 0x7F; }

// Whether a character is the terminal's erase or kill key; a key that the terminal has switched
// off reads as 0.
bool is_terminal_key(int code, char terminal_key) {
    return terminal_key != 0 && code == static_cast<unsigned char>(terminal_key);
}

// The field on the screen and the line typed into it.
class Field {
public:
    Field() : row(getcury(stdscr)), start(getcurx(stdscr)), line(capacity(), LINE_CAPACITY) {}

    // Acts on one key; false once the line is complete.
    bool take(const Key& key) {
        bool done = false;
        bool changed = key.function ? function_key(key.code, done) : character(key, done);
        if (!changed && !done) beep();
        return !done;
    }

    // The line as it stands, the cursor in its place.
    void show() {
        wmove(stdscr, row, start);
        std::string shown = line.shown_text();
        // A tab takes one cell here: the field has no tab stops.
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        add_screen_text(shown);
        int width = line.shown_width();
        // Cells that the line no longer covers are blanked; those it never covered keep what the
        // program put there.
        if (covered > width) add_screen_text(std::string(static_cast<size_t>(covered - width), ' '));
        covered = width;
        wmove(stdscr, row, start + std::min(line.cursor_column(), capacity()));
        wrefresh(stdscr);
    }

    // Leaves the cursor behind the line.
    void leave() { wmove(stdscr, row, start + covered); }

    std::string text() const { return line.text(); }

private:
    int row;
    int start;
    EditedLine line;
    int covered = 0;  // the cells that the line took when it was shown last

    // The cells that the line may take: up to the end of the row, but the last, where the cursor
    // stands behind a line that fills the field.
    int capacity() const { return std::max(0, COLS - start - 1); }

    bool function_key(int code, bool& done) {
        switch (code) {
            case KEY_LEFT: return line.left();
            case KEY_RIGHT: return line.right();
            case KEY_HOME: return line.home();
            case KEY_END: return line.end();
            case KEY_BACKSPACE: return line.erase_before();
            case KEY_DC: return line.erase_after();
            case KEY_ENTER: done = true; return true;
            case KEY_RESIZE:
                // The field keeps its text and its place, as far as the screen still reaches.
                row = std::min(row, LINES - 1);
                start = std::min(start, COLS - 1);
                covered = std::min(covered, COLS - start);
                line.set_width_limit(capacity());
                return true;
            default: return false;
        }
    }

    bool character(const Key& key, bool& done) {
        int code = key.code;
        if (code == '\n' || code == '\r') {
            done = true;
            return true;
        }
        if (code == 0x7F || code == '\b' || is_terminal_key(code, erasechar())) return line.erase_before();
        if (is_terminal_key(code, killchar())) return line.clear();
        if (code == '\t') return line.insert(key.bytes, 1);
        // Input drops the other control characters unless it is to read them.
        if (is_control(code) && !read_controls) return false;
        if (!key.utf8) return line.insert(key.bytes, 1);
        int width = shown_width(static_cast<char32_t>(code));
        return width == 0 ? line.add_mark(key.bytes) : line.insert(key.bytes, width);
    }
};

}  // namespace

std::string screen_read_line() {
    Field field;
    bool read = true;
    {
        VisibleCursor cursor;
        KeyByKey keys;
        Key key;
        do {
            field.show();
            read = read_key(std::nullopt, key);
        } while (read && field.take(key));
    }
    field.leave();
    screen_newline();
    if (!read) {
        if (!interrupted()) error(ERROR, "could not read a line from the terminal");
        return std::string();
    }
    return field.text();
}
