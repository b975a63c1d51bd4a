// Screen strings: getscreen$ copies a rectangle of the terminal screen into a string and putscreen
// writes one back. A string is "W,H:" and then W x H cells, column by column from the top; a cell
// is the character, ":", the foreground's short name, ":", the background's and ",", and the
// string's last "," is dropped.
#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <string_view>
#include <utility>

#include "builtins/integers.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/screen.h"
#include "io/screen_state.h"

namespace {

constexpr long long CELL_LENGTH = 10;
// What getscreen$ writes for a cell outside the screen (in place of a whole cell).
constexpr std::string_view OFF_SCREEN_CELL = " blbl";
constexpr std::string_view NO_COLOURS = "???:???";
// The longest screen string getscreen$ builds: far beyond any real screen, short of exhausting
// memory on a rectangle given by mistake.
constexpr long long LONGEST_SCREEN_STRING = 1LL << 30;
// "W,H:" with two numbers of up to eleven characters.
constexpr long long LONGEST_HEADER = 24;

bool on_screen(long long column, long long row) { return column >= 0 && column < COLS && row >= 0 && row < LINES; }

// Control characters would reach the terminal as they are and move its cursor.
char printable(unsigned char c) { return std::isprint(c) ? static_cast<char>(c) : ' '; }

void append_cell(int column, int row, std::string& cells) {
    chtype cell = mvwinch(stdscr, row, column);
    cells += printable(static_cast<unsigned char>(cell & A_CHARTEXT));
    cells += ':';
    if (screen_has_colours()) {
        int foreground, background;
        pair_colours(PAIR_NUMBER(static_cast<int>(cell)), foreground, background);
        cells += vc2short(foreground);
        cells += ':';
        cells += vc2short(background);
    } else {
        cells += NO_COLOURS;
    }
    cells += ',';
}

// The colour named by the three letters at `start` of a cell; white when they name none.
int cell_colour(std::string_view cell, size_t start) {
    int colour = start < cell.size() ? name2vc(cell.substr(start, 3)) : -1;
    return colour >= 0 ? colour : 1;
}

// Writes one cell of a screen string, or a blank in the terminal's colours for an exhausted
// string, without moving the cursor or scrolling.
void put_cell(long long column, long long row, std::string_view cell) {
    chtype shown = ' ';
    if (!cell.empty()) {
        shown = static_cast<unsigned char>(printable(static_cast<unsigned char>(cell[0])));
        if (screen_has_colours())
            shown |= static_cast<chtype>(COLOR_PAIR(colour_pair(cell_colour(cell, 2), cell_colour(cell, 6))));
    }
    mvwaddchnstr(stdscr, static_cast<int>(row), static_cast<int>(column), &shown, 1);
}

// One decimal number of the header followed by `end`; false if there is none.
bool header_number(std::string_view text, size_t& position, char end, long long& value) {
    size_t start = position;
    value = 0;
    while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
        value = value * 10 + (text[position++] - '0');
        if (value > INT_MAX) return false;
    }
    if (position == start || position >= text.size() || text[position] != end) return false;
    ++position;
    return true;
}

long long clamp_to(long long value, long long size) { return std::clamp(value, 0LL, size - 1); }

}  // namespace

void getchars(int x1, int y1, int x2, int y2, std::string& cells) {
    cells.clear();
    if (!screen_ready()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    long long width = static_cast<long long>(x2) - x1 + 1;
    long long height = static_cast<long long>(y2) - y1 + 1;
    if (width > LONGEST_SCREEN_STRING / CELL_LENGTH / height) {
        error(ERROR, format("screen rectangle of %lld by %lld cells is too large", width, height));
        return;
    }
    cells.reserve(static_cast<size_t>(width * height * CELL_LENGTH + LONGEST_HEADER));
    cells += std::to_string(width);
    cells += ',';
    cells += std::to_string(height);
    cells += ':';
    int row = getcury(stdscr);
    int column = getcurx(stdscr);
    for (long long x = x1; x <= x2; ++x)
        for (long long y = y1; y <= y2; ++y) {
            if (on_screen(x, y)) append_cell(static_cast<int>(x), static_cast<int>(y), cells);
            else cells += OFF_SCREEN_CELL;
        }
    wmove(stdscr, row, column);
    if (cells.back() == ',') cells.pop_back();
}

void putchars() {
    long long y = to_int32(pop_number());
    long long x = to_int32(pop_number());
    std::string_view text = pop(stSTRING)->text;
    if (!screen_ready()) return;
    size_t start = 0;
    long long width, height;
    if (!header_number(text, start, ',', width) || !header_number(text, start, ':', height)) {
        error(ERROR, "illegal screen string");
        return;
    }
    std::string_view cells = text.substr(start);
    long long cell_count = (static_cast<long long>(cells.size()) + CELL_LENGTH - 1) / CELL_LENGTH;
    // Only the cells that land on the screen are visited; the others would be skipped.
    long long last_column = std::min(x + width - 1, static_cast<long long>(COLS) - 1);
    long long last_row = std::min(y + height - 1, static_cast<long long>(LINES) - 1);
    for (long long column = std::max(x, 0LL); column <= last_column; ++column)
        for (long long row = std::max(y, 0LL); row <= last_row; ++row) {
            long long index = (column - x) * height + (row - y);
            std::string_view cell;
            if (index < cell_count) cell = cells.substr(static_cast<size_t>(index * CELL_LENGTH), CELL_LENGTH);
            put_cell(column, row, cell);
        }
    wattrset(stdscr, static_cast<int>(standard_attribute()));
    // The cursor stands after the last cell: on its row, one column to the right.
    wmove(stdscr, static_cast<int>(clamp_to(y + height - 1, LINES)), static_cast<int>(clamp_to(x + width, COLS)));
    wrefresh(stdscr);
}
