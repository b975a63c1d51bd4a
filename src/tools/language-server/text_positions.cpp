/*
 * Records where each line starts in one pass over the text. Offsets become positions by a binary
 * search of those starts, and positions become offsets by addition. Out-of-range input is moved to
 * the nearest valid place.
 */
#include "text_positions.h"

#include <algorithm>

LineIndex::LineIndex(const std::string& text) : text_size_(text.size()), line_starts_{0} {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') line_starts_.push_back(i + 1);
    }
}

Position LineIndex::at(std::size_t offset) const {
    offset = std::min(offset, text_size_);
    auto next_line = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
    int line = static_cast<int>(next_line - line_starts_.begin()) - 1;
    return {line, static_cast<int>(offset - line_starts_[static_cast<std::size_t>(line)])};
}

std::size_t LineIndex::offset_of(Position position) const {
    if (position.line < 0) return 0;
    if (position.line >= line_count()) return text_size_;
    std::size_t start = line_starts_[static_cast<std::size_t>(position.line)];
    return std::min(start + static_cast<std::size_t>(std::max(position.column, 0)), line_end(position.line));
}

Range LineIndex::line_range(int line) const {
    line = std::clamp(line, 0, line_count() - 1);
    std::size_t start = line_starts_[static_cast<std::size_t>(line)];
    return {at(start), at(line_end(line))};
}

std::size_t LineIndex::line_end(int line) const {
    std::size_t next = static_cast<std::size_t>(line + 1);
    return next < line_starts_.size() ? line_starts_[next] - 1 : text_size_;
}
