// Plays drawing records onto a painter, one after the other, carrying what they leave in force
// (colours, drawing mode, font) from one record to the next. A replay starts from the plain font
// and the copy mode; a fresh list's first records set the colours.
//
// The two drawing modes: copy, while the latest colour set is opaque, paints colours as opaque;
// alpha blending, after a colour with an alpha below 255, lays colours over what is there by their
// alpha. Images are always blended. Shapes are painted without anti-aliasing, pixel for pixel as
// the program placed them; text is smoothed.
#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>

#include "gui/drawing/drawing_record.h"

class QPainter;

class Replayer {
public:
    Replayer();

    // Sets the painter up for records; needed once for every new painter.
    void begin(QPainter& painter);
    void play(QPainter& painter, const DrawingRecord& record);

private:
    enum class Tool { none, stroke, fill, text };

    QColor painted(const QColor& colour) const;
    // Puts the pen or the brush of the pattern into the painter's hands.
    void take(QPainter& painter, Tool tool, const PenPattern& pattern);
    void set_colour(QColor& which, const QColor& colour);

    QColor high_, low_;
    bool blending_ = false;
    QFont font_;
    bool font_applied_ = false;
    // What the painter holds, so that records in a row with the same pattern set nothing.
    Tool tool_ = Tool::none;
    PenPattern tool_pattern_{};
};
