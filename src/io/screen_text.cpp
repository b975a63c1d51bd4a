#include "io/screen_text.h"

#include <wchar.h>
#include <wctype.h>

#include "io/utf8.h"

namespace {

constexpr int TAB_WIDTH = 8;
constexpr wchar_t BLANK[] = L" ";

bool is_control(char32_t character) { return character < 0x20 || character == 0x7F; }

// What is written for a character: itself, or U+FFFD for one that the terminal cannot show.
wchar_t shown_character(char32_t character) {
    return wcwidth(static_cast<wchar_t>(character)) < 0 ? static_cast<wchar_t>(REPLACEMENT_CHARACTER)
                                                        : static_cast<wchar_t>(character);
}

// The attribute and colour pair that text added now gets: the window's, with the background's
// pair where the window has none (as curses gives a character that it adds itself).
struct CellLook {
    attr_t attributes;
    short pair;
};

CellLook current_look() {
    attr_t attributes = 0;
    short pair = 0;
    wattr_get(stdscr, &attributes, &pair, nullptr);
    if (pair == 0) {
        cchar_t background;
        wgetbkgrnd(stdscr, &background);
        wchar_t text[CCHARW_MAX + 1];
        attr_t ignored;
        getcchar(&background, text, &ignored, &pair, nullptr);
    }
    return {attributes & ~A_COLOR, pair};
}

// Reading a cell moves the cursor; these do not.
cchar_t cell_at(int row, int column) {
    int cursor_row = getcury(stdscr);
    int cursor_column = getcurx(stdscr);
    cchar_t cell;
    mvwin_wch(stdscr, row, column, &cell);
    wmove(stdscr, cursor_row, cursor_column);
    return cell;
}

void put(int row, int column, const wchar_t* text, CellLook look) {
    cchar_t cell;
    setcchar(&cell, text, look.attributes, look.pair, nullptr);
    mvwadd_wchnstr(stdscr, row, column, &cell, 1);
}

// Writes program text, keeping the cursor as curses keeps it when it adds characters itself.
class TextWriter {
public:
    TextWriter() : look(current_look()), row(getcury(stdscr)), column(getcurx(stdscr)) {}
    ~TextWriter() { wmove(stdscr, row, column); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void add(char32_t character) {
        switch (character) {
            case '\n':
                clear_rest_of_row();
                next_row();
                column = 0;
                return;
            case '\r': column = 0; return;
            case '\b':
                if (column > 0) --column;
                return;
            case '\t': tab(); return;
            default: break;
        }
        if (is_control(character)) {
            glyph(L'^', 1);
            glyph(static_cast<wchar_t>(character ^ 0x40), 1);
            return;
        }
        int width = wcwidth(static_cast<wchar_t>(character));
        if (width == 0) combine(static_cast<wchar_t>(character));
        else glyph(shown_character(character), width < 0 ? 1 : width);
    }

private:
    const CellLook look;
    int row;
    int column;
    // The cell of the character written last, which a combining mark joins; none at first.
    int last_row = -1;
    int last_column = -1;

    void glyph(wchar_t character, int width) {
        if (column + width > COLS) {  // a wide character at the last column goes to the next row
            put(row, column, BLANK, look);
            wrap();
        }
        const wchar_t text[] = {character, L'\0'};
        put(row, column, text, look);
        last_row = row;
        last_column = column;
        column += width;
        if (column >= COLS) wrap();
    }

    // A combining mark joins the character before the cursor; one with none before it, a blank.
    void combine(wchar_t mark) {
        if (last_row < 0 && column > 0) {
            last_row = row;
            last_column = column - 1;
            if (is_right_half(last_row, last_column)) --last_column;
        }
        if (last_row < 0) {
            const wchar_t text[] = {L' ', mark, L'\0'};
            put(row, column, text, look);
            last_row = row;
            last_column = column;
            if (++column >= COLS) wrap();
            return;
        }
        cchar_t cell = cell_at(last_row, last_column);
        wchar_t text[CCHARW_MAX + 1];
        attr_t attributes;
        short pair;
        getcchar(&cell, text, &attributes, &pair, nullptr);
        size_t length = wcslen(text);
        // Curses keeps a few marks per cell; the terminal draws no more than those it is sent.
        if (length >= CCHARW_MAX) return;
        text[length] = mark;
        text[length + 1] = L'\0';
        put(last_row, last_column, text, {attributes, pair});
    }

    void tab() {
        int stop = column + TAB_WIDTH - column % TAB_WIDTH;
        if (stop < COLS) {
            while (column < stop) glyph(L' ', 1);
            return;
        }
        clear_rest_of_row();
        next_row();
        column = 0;
    }

    void wrap() {
        next_row();
        column = 0;
    }

    // Down one row; on the last one the screen scrolls up instead.
    void next_row() {
        if (row < LINES - 1) {
            ++row;
            return;
        }
        wscrl(stdscr, 1);
        --last_row;
    }

    void clear_rest_of_row() {
        if (column >= COLS) return;
        // A blank of its own first, so that a wide character whose right half stands here goes.
        cchar_t background;
        wgetbkgrnd(stdscr, &background);
        mvwadd_wchnstr(stdscr, row, column, &background, 1);
        wmove(stdscr, row, column);
        wclrtoeol(stdscr);
    }
};

}  // namespace

int shown_width(char32_t character) {
    if (is_control(character)) return 2;
    int width = wcwidth(static_cast<wchar_t>(character));
    return width < 0 ? 1 : width;
}

void add_screen_text(std::string_view bytes) {
    TextWriter writer;
    size_t position = 0;
    while (position < bytes.size()) {
        char32_t character;
        if (!next_utf8(bytes, position, character)) character = REPLACEMENT_CHARACTER;
        writer.add(character);
    }
}

bool is_wide_cell(int row, int column) {
    cchar_t cell = cell_at(row, column);
    wchar_t text[CCHARW_MAX + 1];
    attr_t attributes;
    short pair;
    getcchar(&cell, text, &attributes, &pair, nullptr);
    return wcwidth(text[0]) == 2;
}

bool is_right_half(int row, int column) {
    int start = 0;
    while (start < column) start += is_wide_cell(row, start) ? 2 : 1;
    return start > column;
}

void read_cell(int row, int column, std::string& character, short& pair) {
    cchar_t cell = cell_at(row, column);
    wchar_t text[CCHARW_MAX + 1];
    attr_t attributes;
    getcchar(&cell, text, &attributes, &pair, nullptr);
    if (!iswprint(static_cast<wint_t>(text[0]))) {
        character += ' ';
        return;
    }
    for (const wchar_t* part = text; *part; ++part) append_utf8(static_cast<char32_t>(*part), character);
}

void write_cell(int row, int column, std::string_view character, attr_t attributes, short pair) {
    wchar_t text[CCHARW_MAX + 1] = {L' ', L'\0'};
    size_t position = 0;
    char32_t first = ' ';
    if (!character.empty() && next_utf8(character, position, first)) {
        if (!is_control(first)) text[0] = shown_character(first);
    } else if (!character.empty()) {
        text[0] = static_cast<wchar_t>(REPLACEMENT_CHARACTER);
    }
    size_t length = 1;
    char32_t mark;
    while (position < character.size() && length < CCHARW_MAX && next_utf8(character, position, mark))
        text[length++] = static_cast<wchar_t>(mark);
    text[length] = L'\0';
    if (wcwidth(text[0]) == 2 && column + 1 >= COLS) {
        text[0] = L' ';
        text[1] = L'\0';
    }
    put(row, column, text, {attributes, pair});
}
