// The picture of a drawing list: the list replayed onto the view's colour, kept between redraws.
// A redraw replays only the records appended since the last one onto the kept picture, and
// replays the whole list afresh when the list has started anew, the view's size or colour has
// changed, or nothing is kept yet. The view shows the picture through its backing store, so even a
// long list never flickers, and appending to it costs the new records only.
#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <cstdint>

#include "gui/drawing/replayer.h"

class DrawingList;
class QPainter;
class QRect;

class Canvas {
public:
    // Draws the exposed part of the list's picture, at the view's size, pixel ratio and colour.
    void paint(QPainter& onto, const QRect& exposed, const DrawingList& list, QSize size, qreal pixel_ratio,
               const QColor& background);

private:
    bool is_current_for(const DrawingList& list, QSize pixels, const QColor& background) const;
    void start_afresh(const DrawingList& list, QSize pixels, qreal pixel_ratio, const QColor& background);

    QImage picture_;
    QColor background_;
    std::uint64_t restarts_ = 0;
    size_t replayed_ = 0;  // how many records of the list the picture shows
    Replayer replayer_;    // where the replay stands after those records
};
