// One entry of a drawing view's list. Drawing is retained: every drawing statement appends a
// record, and the view replays the whole list, in order, whenever it is drawn.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <memory>
#include <variant>

#include "gui/drawing/pen_pattern.h"

class QSvgRenderer;

// The kinds, numbered as programs of the original platform knew them.
enum class RecordKind {
    text = 0,               // the text with its baseline starting at (x1, y1), in the high colour
    line = 1,               // (x1, y1) to (x2, y2)
    ellipse_outline = 2,    // centre (x1, y1), radii x2 across and y2 down
    filled_ellipse = 3,
    rect_outline = 4,       // left x1, top y1, right x2, bottom y2, both edges included
    filled_rect = 5,
    high_colour = 6,        // the colour, with the drawing mode its alpha calls for
    low_colour = 7,
    curve_outline = 8,      // the Bezier curve with the control points (x1, y1) to (x4, y4)
    filled_curve = 9,
    image_at_point = 10,    // top-left corner at (x1, y1)
    image_in_rect = 11,     // scaled into the rectangle (x1, y1, x2, y2)
    font = 12,
    svg_in_rect = 13,       // an SVG picture drawn into the rectangle (x1, y1, x2, y2)
};

struct DrawingRecord {
    RecordKind kind;
    std::array<double, 8> at{};  // x1, y1, x2, y2, x3, y3, x4, y4; unused ones are 0
    QColor colour{};             // of the colour records
    PenPattern pattern{};        // the pen pattern when the record was made
    // The text as shown (decoded once), the image, the font or the SVG picture of the kinds that
    // have one. An SVG picture stays a drawing: it is drawn afresh, sharp at every size.
    std::variant<std::monostate, QString, QImage, QFont, std::shared_ptr<QSvgRenderer>> content{};

    double x1() const { return at[0]; }
    double y1() const { return at[1]; }
    double x2() const { return at[2]; }
    double y2() const { return at[3]; }
};
