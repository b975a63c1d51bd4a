// Where `draw image` and `svg` put a picture of a given size when the rectangle written has -1 for
// its right or bottom edge: both -1, the picture at its own size at the view's origin; one of them
// -1, that edge follows from the other by the picture's proportions. Extents are measured as
// right minus left, one less than the pixels.
#pragma once
#include <QSize>

#include "gui/windows/geometry.h"

struct PlacedRect {
    double left, top, right, bottom;
};

inline PlacedRect place_picture(const Rect& given, QSize pixels) {
    double width = pixels.width() - 1, height = pixels.height() - 1;
    PlacedRect placed{given.left, given.top, given.right, given.bottom};
    bool no_right = given.right == -1, no_bottom = given.bottom == -1;
    if (no_right && no_bottom) return {0, 0, width, height};
    // A picture one pixel wide or high has no proportions to keep: the missing edge is its own.
    if (no_bottom) placed.bottom = placed.top + (width > 0 ? height * (placed.right - placed.left) / width : height);
    else if (no_right) placed.right = placed.left + (height > 0 ? width * (placed.bottom - placed.top) / height : width);
    return placed;
}
