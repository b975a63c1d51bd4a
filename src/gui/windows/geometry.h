// Programs measure as the original platform did: a rectangle includes both its edges, so 0,0 to
// 99,49 covers 100 by 50 pixels while its width reads 99. Window sizes and size limits are such
// widths and heights too. Whatever a program gives is kept within the sizes Qt can handle.
#pragma once
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

// A rectangle as programs write it: left, top, right and bottom edge.
struct Rect {
    float left, top, right, bottom;
};

struct Point {
    float x, y;
};

inline int to_coordinate(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::lround(std::clamp<float>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

// A position or extent that a program gives as a number: truncated, and kept within what Qt's
// rectangle arithmetic handles without overflowing.
inline int to_extent_within_qt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::trunc(value), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

inline QRect to_qrect(const Rect& rect) {
    return QRect(QPoint(to_coordinate(rect.left), to_coordinate(rect.top)),
                 QPoint(to_coordinate(rect.right), to_coordinate(rect.bottom)));
}

// The pixels that a width or height covers, and back.
inline int to_pixels(int extent) { return static_cast<int>(std::clamp<long long>(extent + 1LL, 0, QWIDGETSIZE_MAX)); }
inline int to_extent(int pixels) { return pixels - 1; }
