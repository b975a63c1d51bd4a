/*
 * Keeps a typed line as a list of characters, with running totals of their cells and bytes that
 * are tested against the limits before text is added. The cursor is an index from 0 to the number
 * of characters, and each change to the list updates the totals with it.
 */
#include "io/edited_line.h"

// With a limit of 10 cells and 9 taken, a two-cell character is refused while a one-cell one still
// fits.
bool EditedLine::insert(std::string_view bytes, int width) {
    if (total_width + width > width_limit || total_bytes + bytes.size() > byte_limit) return false;
    characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(cursor), Character{std::string(bytes), width});
    ++cursor;
    total_width += width;
    total_bytes += bytes.size();
    return true;
}

// A mark takes no cells, so only the byte limit counts, and it is erased together with its
// character.
bool EditedLine::add_mark(std::string_view bytes) {
    if (cursor == 0 || total_bytes + bytes.size() > byte_limit) return false;
    characters[cursor - 1].bytes += bytes;
    total_bytes += bytes.size();
    return true;
}

bool EditedLine::erase_before() {
    if (cursor == 0) return false;
    --cursor;
    return erase_after();
}

bool EditedLine::erase_after() {
    if (cursor == characters.size()) return false;
    // Subtracted first, while the character is still in the list.
    total_width -= characters[cursor].width;
    total_bytes -= characters[cursor].bytes.size();
    characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(cursor));
    return true;
}

bool EditedLine::left() {
    if (cursor == 0) return false;
    --cursor;
    return true;
}

bool EditedLine::right() {
    if (cursor == characters.size()) return false;
    ++cursor;
    return true;
}

bool EditedLine::home() {
    if (cursor == 0) return false;
    cursor = 0;
    return true;
}

bool EditedLine::end() {
    if (cursor == characters.size()) return false;
    cursor = characters.size();
    return true;
}

bool EditedLine::clear() {
    if (characters.empty()) return false;
    characters.clear();
    cursor = 0;
    total_width = 0;
    total_bytes = 0;
    return true;
}

std::string EditedLine::text() const {
    std::string text;
    text.reserve(total_bytes);
    for (const Character& character : characters) text += character.bytes;
    return text;
}

// Stops at the first character that does not fit: widths 1, 1, 2, 1 in 3 cells give 2.
size_t EditedLine::shown_count() const {
    size_t count = 0;
    int width = 0;
    while (count < characters.size() && width + characters[count].width <= width_limit)
        width += characters[count++].width;
    return count;
}

std::string EditedLine::shown_text() const {
    std::string text;
    size_t count = shown_count();
    for (size_t i = 0; i < count; ++i) text += characters[i].bytes;
    return text;
}

int EditedLine::shown_width() const {
    int width = 0;
    size_t count = shown_count();
    for (size_t i = 0; i < count; ++i) width += characters[i].width;
    return width;
}

// Not cut at the width limit, so it can exceed shown_width in a narrowed field.
int EditedLine::cursor_column() const {
    int column = 0;
    for (size_t i = 0; i < cursor; ++i) column += characters[i].width;
    return column;
}
