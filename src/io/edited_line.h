// The text of a line that the user types into a field of the screen: characters (each its bytes
// and the cells it takes), with the cursor between two of them. The text never grows wider than
// the field or longer than the line that input takes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class EditedLine {
public:
    EditedLine(int widest, size_t longest) : width_limit(widest), byte_limit(longest) {}

    // Each returns false, changing nothing, when it cannot be done (the text would not fit, the
    // cursor is at that end already, there is nothing to erase).
    bool insert(std::string_view bytes, int width);
    // A combining mark joins the character before the cursor.
    bool add_mark(std::string_view bytes);
    bool erase_before();
    bool erase_after();
    bool left();
    bool right();
    bool home();
    bool end();
    bool clear();

    // A field that the screen has made narrower keeps its text; nothing more fits until it is
    // narrow enough again.
    void set_width_limit(int limit) { width_limit = limit; }

    std::string text() const;
    // The text's characters that fit into the field, from the first on.
    std::string shown_text() const;
    int shown_width() const;
    // Cells from the start of the field to the cursor.
    int cursor_column() const;

private:
    struct Character {
        std::string bytes;
        int width;
    };
    std::vector<Character> characters;
    size_t cursor = 0;  // the characters before it
    int width_limit;
    size_t byte_limit;
    int total_width = 0;
    size_t total_bytes = 0;

    size_t shown_count() const;
};
