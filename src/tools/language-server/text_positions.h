// Positions in a document's text as the protocol counts them: lines and columns from 0, a column
// counting bytes (the server announces the UTF-8 position encoding).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct Position {
    int line = 0;
    int column = 0;
};

struct Range {
    Position start;
    Position end;
};

// The start of every line of one text, to turn byte offsets into positions and back.
class LineIndex {
public:
    explicit LineIndex(const std::string& text);
    Position at(std::size_t offset) const;
    std::size_t offset_of(Position position) const;
    Range range(std::size_t offset, std::size_t length) const { return {at(offset), at(offset + length)}; }
    // The whole line, without its line end.
    Range line_range(int line) const;
    int line_count() const { return static_cast<int>(line_starts_.size()); }

private:
    // Where the line's line end is (or the text's end, for the last line).
    std::size_t line_end(int line) const;

    std::size_t text_size_;
    std::vector<std::size_t> line_starts_;
};
