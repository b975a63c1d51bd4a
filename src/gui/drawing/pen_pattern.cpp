/*
 * Reads a pattern from text, and makes a brush from a pattern and two colours. Names are tried
 * before digits.
 */
#include "gui/drawing/pen_pattern.h"

#include <QImage>
#include <algorithm>

#include "gui/api/option_words.h"

namespace {

constexpr size_t digits_per_byte = 3;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

PenPattern parse_pattern(const std::string& text) {
    if (has_word(text, "HighSolidFill")) return patterns::solid_high;
    if (has_word(text, "LowSolidFill")) return patterns::solid_low;
    if (has_word(text, "CheckeredFill")) return patterns::checkered;
    PenPattern pattern{};
    for (size_t row = 0; row < pattern.size(); ++row) {
        size_t start = row * digits_per_byte;
        // Eight characters fill rows 0 and 1; the two left over are ignored and the other rows
        // stay 0.
        if (start + digits_per_byte > text.size()) break;
        int value = 0;
        bool complete = true;
        for (size_t i = start; i < start + digits_per_byte; ++i) {
            complete = complete && is_digit(text[i]);
            value = value * 10 + (text[i] - '0');
        }
        // "170085" gives 0xaa and 0x55, the first two rows of the checkered pattern.
        if (complete) pattern[row] = static_cast<std::uint8_t>(std::min(value, 255));
    }
    return pattern;
}

QBrush pattern_brush(const PenPattern& pattern, const QColor& high, const QColor& low) {
    if (pattern == patterns::solid_high) return QBrush(high);
    if (pattern == patterns::solid_low) return QBrush(low);
    QImage tile(8, 8, QImage::Format_ARGB32);
    // 0x80 >> x tests the leftmost bit at x = 0, so a row of 0xaa starts high, low, high, low.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tile.setPixelColor(x, y, pattern[static_cast<size_t>(y)] & (0x80 >> x) ? high : low);
    return QBrush(tile);
}
