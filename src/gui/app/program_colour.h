// Colours as programs give them: red, green and blue numbers, and an alpha where one is given,
// each kept within 0 to 255.
#pragma once
#include <QColor>
#include <algorithm>

inline QColor program_colour(int red, int green, int blue, int alpha = 255) {
    return QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255), std::clamp(alpha, 0, 255));
}
