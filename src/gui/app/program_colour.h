// Colours as programs give them: red, green and blue numbers, each kept within 0 to 255, and always
// fully opaque.
#pragma once
#include <QColor>
#include <algorithm>

inline QColor program_colour(int red, int green, int blue) {
    return QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}
