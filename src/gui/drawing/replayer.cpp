/*
 * Plays records one by one onto a painter, carrying the colours and font in force from record to
 * record and from one painter to the next. Shapes and text ask take for the tool they need, and
 * take leaves the painter alone while tool and pattern are unchanged. So a change of colour must
 * reset tool_, and a change of font must clear font_applied_. begin must run for each new painter
 * before play.
 */
#include "gui/drawing/replayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "gui/drawing/fonts.h"

namespace {

QPainterPath curve_through(const std::array<double, 8>& at) {
    QPainterPath path(QPointF(at[0], at[1]));
    path.cubicTo(QPointF(at[2], at[3]), QPointF(at[4], at[5]), QPointF(at[6], at[7]));
    return path;
}

// Rectangles include both their edges: a filled one covers the pixels from its left edge up to
// and with its right edge.
QRectF filled_area(double left, double top, double right, double bottom) {
    // From left 2 to right 5 the area runs to 6 and covers the four pixels 2, 3, 4 and 5.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

}  // namespace

// Every list begins by setting both colours; until then they are plain black and white.
Replayer::Replayer() : high_(Qt::black), low_(Qt::white), font_(plain_font()) {}

void Replayer::begin(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrushOrigin(0, 0);
    // Only what was set on the old painter is forgotten; the colours, the font and the blending go
    // on, as later records build on them.
    tool_ = Tool::none;
    font_applied_ = false;
}

QColor Replayer::painted(const QColor& colour) const {
    if (blending_) return colour;
    QColor opaque = colour;
    opaque.setAlpha(255);
    return opaque;
}

// The colour set last decides for both: after a high colour of alpha 128 and a low one of 255,
// blending is off and the high colour is painted opaque as well.
void Replayer::set_colour(QColor& which, const QColor& colour) {
    which = colour;
    blending_ = colour.alpha() < 255;
    tool_ = Tool::none;
}

void Replayer::take(QPainter& painter, Tool tool, const PenPattern& pattern) {
    // Text is painted in the high colour alone, so a new pattern does not call for a new pen.
    if (tool_ == tool && (tool == Tool::text || tool_pattern_ == pattern)) return;
    tool_ = tool;
    tool_pattern_ = pattern;
    if (tool == Tool::text) {
        painter.setPen(painted(high_));
        return;
    }
    QBrush brush = pattern_brush(pattern, painted(high_), painted(low_));
    if (tool == Tool::stroke) {
        // The pen is made from the brush, so lines and outlines show the pattern too.
        painter.setPen(QPen(brush, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
    }
}

void Replayer::play(QPainter& painter, const DrawingRecord& record) {
    const auto& at = record.at;
    switch (record.kind) {
        case RecordKind::text:
            take(painter, Tool::text, record.pattern);
            if (!font_applied_) painter.setFont(font_);
            font_applied_ = true;
            painter.drawText(QPointF(at[0], at[1]), std::get<QString>(record.content));
            break;
        case RecordKind::line:
            take(painter, Tool::stroke, record.pattern);
            if (at[0] == at[2] && at[1] == at[3]) painter.drawPoint(QPointF(at[0], at[1]));
            else painter.drawLine(QPointF(at[0], at[1]), QPointF(at[2], at[3]));
            break;
        case RecordKind::ellipse_outline:
            take(painter, Tool::stroke, record.pattern);
            painter.drawEllipse(QPointF(at[0], at[1]), at[2], at[3]);
            break;
        case RecordKind::filled_ellipse:
            take(painter, Tool::fill, record.pattern);
            // Centre (10, 10) with radii 3 and 2 fills from (7, 8) to (14, 13), which is 7 by 5
            // pixels.
            painter.drawEllipse(filled_area(at[0] - at[2], at[1] - at[3], at[0] + at[2], at[1] + at[3]));
            break;
        case RecordKind::rect_outline:
            take(painter, Tool::stroke, record.pattern);
            painter.drawRect(QRectF(QPointF(at[0], at[1]), QPointF(at[2], at[3])));
            break;
        case RecordKind::filled_rect:
            take(painter, Tool::fill, record.pattern);
            // take must come first, as the brush it sets is the one read back here.
            painter.fillRect(filled_area(at[0], at[1], at[2], at[3]), painter.brush());
            break;
        case RecordKind::high_colour: set_colour(high_, record.colour); break;
        case RecordKind::low_colour: set_colour(low_, record.colour); break;
        case RecordKind::curve_outline:
            take(painter, Tool::stroke, record.pattern);
            painter.drawPath(curve_through(at));
            break;
        case RecordKind::filled_curve:
            take(painter, Tool::fill, record.pattern);
            painter.drawPath(curve_through(at));
            break;
        case RecordKind::image_at_point:
            // drawImage uses neither pen nor brush, so no tool is taken and the one remembered
            // stays valid.
            painter.drawImage(QPointF(at[0], at[1]), std::get<QImage>(record.content));
            break;
        case RecordKind::image_in_rect:
            painter.drawImage(filled_area(at[0], at[1], at[2], at[3]), std::get<QImage>(record.content));
            break;
        case RecordKind::svg_in_rect:
            std::get<std::shared_ptr<QSvgRenderer>>(record.content)->render(&painter, filled_area(at[0], at[1], at[2], at[3]));
            break;
        case RecordKind::font:
            font_ = std::get<QFont>(record.content);
            // The painter gets the new font when the next text is drawn.
            font_applied_ = false;
            break;
    }
}
