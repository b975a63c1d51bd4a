// Screen strings: getscreen$ copies a rectangle of the terminal screen into a string and putscreen
// writes one back. A string is "W,H:" and then W x H cells, column by column from the top; a cell
// is the character (as UTF-8, with its combining marks), ":", the foreground's short name, ":",
// the background's and ",", and the string's last "," is dropped. The right half of a wide
// character has no character: its cell starts with the ":". Put back where the character stands,
// it leaves the character alone, so that a string restores the screen it was taken from even where
// the rectangle's edges cut a wide character in two.
#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builtins/integers.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "io/io_commands.h"
#include "io/screen.h"
#include "io/screen_state.h"
#include "io/screen_text.h"
#include "io/utf8.h"

namespace {

// A cell of a one-byte character: the character, ":", two names of three letters, ":" and ",".
constexpr long long CELL_LENGTH = 10;
// What follows a cell's character.
constexpr size_t COLOURS_LENGTH = 9;
// What getscreen$ writes for a cell outside the screen (in place of a whole cell).
constexpr std::string_view OFF_SCREEN_CELL = " blbl";
constexpr std::string_view NO_COLOURS = "???:???";
// The longest screen string getscreen$ builds: far beyond any real screen, short of exhausting
// memory on a rectangle given by mistake.
constexpr long long LONGEST_SCREEN_STRING = 1LL << 30;
// "W,H:" with two numbers of up to eleven characters.
constexpr long long LONGEST_HEADER = 24;

bool on_screen(long long column, long long row) { return column >= 0 && column < COLS && row >= 0 && row < LINES; }

// One cell as getscreen$ writes it. The right half of a wide character has no character of its
// own: its cell starts with the ":".
void append_cell(int column, int row, bool right_half, std::string& cells) {
    std::string character;
    short pair = 0;
    read_cell(row, column, character, pair);
    if (!right_half) cells += character;
    cells += ':';
    if (screen_has_colours()) {
        int foreground, background;
        pair_colours(pair, foreground, background);
        cells += vc2short(foreground);
        cells += ':';
        cells += vc2short(background);
    } else {
        cells += NO_COLOURS;
    }
    cells += ',';
}

// Which cells of the rectangle's part on the screen are right halves of wide characters, row by
// row, each row walked from its first column, where the halves are known.
void find_right_halves(int first_column, int last_column, int first_row, int last_row, std::vector<char>& halves) {
    auto width = static_cast<size_t>(last_column - first_column + 1);
    halves.assign(width * static_cast<size_t>(last_row - first_row + 1), 0);
    for (int row = first_row; row <= last_row; ++row) {
        char* row_halves = &halves[static_cast<size_t>(row - first_row) * width];
        for (int column = 0; column <= last_column; ++column) {
            if (!is_wide_cell(row, column)) continue;
            ++column;
            if (column >= first_column && column <= last_column) row_halves[column - first_column] = 1;
        }
    }
}

// One cell of a screen string: its character (empty for the right half of a wide character) and
// its colours.
struct ParsedCell {
    std::string_view character;
    int foreground;
    int background;
};

// The colour named by the three letters at `start`; white when they name none.
int cell_colour(std::string_view text, size_t start) {
    int colour = start < text.size() ? name2vc(text.substr(start, 3)) : -1;
    return colour >= 0 ? colour : 1;
}

// The cell that starts at `position`, which then moves past it. A character is one UTF-8
// sequence (or one byte that is none) with the combining marks after it.
ParsedCell next_cell(std::string_view cells, size_t& position) {
    size_t start = position;
    bool empty = cells[start] == ':' && (start + 1 >= cells.size() || cells[start + 1] != ':');
    if (!empty) {
        char32_t character;
        next_utf8(cells, position, character);
        size_t after = position;
        while (after < cells.size() && next_utf8(cells, after, character) && shown_width(character) == 0)
            position = after;
    }
    // After the character: ":", the foreground's three letters, ":", the background's, ",".
    ParsedCell cell{cells.substr(start, position - start), cell_colour(cells, position + 1),
                    cell_colour(cells, position + 5)};
    position = std::min(cells.size(), position + COLOURS_LENGTH);
    return cell;
}

// Writes one cell of a screen string, or a blank in the terminal's colours for an exhausted
// string, without moving the cursor or scrolling.
void put_cell(long long column, long long row, const ParsedCell* cell) {
    short pair = 0;
    if (cell && screen_has_colours()) pair = static_cast<short>(colour_pair(cell->foreground, cell->background));
    std::string_view character = cell ? cell->character : std::string_view(" ");
    write_cell(static_cast<int>(row), static_cast<int>(column), character, A_NORMAL, pair);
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
    // The part of the rectangle on the screen.
    int first_column = std::max(x1, 0), last_column = std::min(x2, COLS - 1);
    int first_row = std::max(y1, 0), last_row = std::min(y2, LINES - 1);
    static std::vector<char> right_halves;
    if (first_column <= last_column && first_row <= last_row)
        find_right_halves(first_column, last_column, first_row, last_row, right_halves);
    size_t visible_width = static_cast<size_t>(std::max(0, last_column - first_column + 1));
    for (long long x = x1; x <= x2; ++x)
        for (long long y = y1; y <= y2; ++y) {
            if (!on_screen(x, y)) {
                cells += OFF_SCREEN_CELL;
                continue;
            }
            size_t index = static_cast<size_t>(y - first_row) * visible_width + static_cast<size_t>(x - first_column);
            append_cell(static_cast<int>(x), static_cast<int>(y), right_halves[index] != 0, cells);
        }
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
    static std::vector<ParsedCell> parsed;
    parsed.clear();
    for (size_t position = 0; position < cells.size();) parsed.push_back(next_cell(cells, position));
    // Only the cells that land on the screen are visited; the others would be skipped.
    long long first_column = std::max(x, 0LL);
    long long last_column = std::min(x + width - 1, static_cast<long long>(COLS) - 1);
    long long last_row = std::min(y + height - 1, static_cast<long long>(LINES) - 1);
    for (long long row = std::max(y, 0LL); row <= last_row; ++row) {
        // Whether the cell is the right half of a wide character, on the screen as it is now.
        bool covered =
            first_column <= last_column && is_right_half(static_cast<int>(row), static_cast<int>(first_column));
        for (long long column = first_column; column <= last_column; ++column) {
            auto index = static_cast<size_t>((column - x) * height + (row - y));
            const ParsedCell* cell = index < parsed.size() ? &parsed[index] : nullptr;
            // The right half of a wide character stays where the character stands (put there
            // just now, or left of the rectangle); elsewhere it is a blank in its colours.
            if (cell && cell->character.empty() && covered) {
                covered = false;
                continue;
            }
            put_cell(column, row, cell);
            covered = is_wide_cell(static_cast<int>(row), static_cast<int>(column));
        }
    }
    wattrset(stdscr, static_cast<int>(standard_attribute()));
    // The cursor stands after the last cell: on its row, one column to the right.
    wmove(stdscr, static_cast<int>(clamp_to(y + height - 1, LINES)), static_cast<int>(clamp_to(x + width, COLS)));
    wrefresh(stdscr);
}
