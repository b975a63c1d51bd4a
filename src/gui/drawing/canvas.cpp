/*
 * Brings a kept image up to date with a drawing list and copies the exposed part of it to the
 * view. paint starts the image over when it no longer fits, replays what is missing, and copies
 * last.
 */
#include "gui/drawing/canvas.h"

#include <QPainter>
#include <QRect>

#include "gui/drawing/drawing_list.h"

bool Canvas::is_current_for(const DrawingList& list, QSize pixels, const QColor& background) const {
    return !picture_.isNull() && picture_.size() == pixels && background_ == background &&
           restarts_ == list.restarts() && replayed_ <= list.records().size();
}

void Canvas::start_afresh(const DrawingList& list, QSize pixels, qreal pixel_ratio, const QColor& background) {
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(pixel_ratio);
    picture_.fill(background);
    background_ = background;
    restarts_ = list.restarts();
    replayed_ = 0;
    replayer_ = Replayer();
}

void Canvas::paint(QPainter& onto, const QRect& exposed, const DrawingList& list, QSize size, qreal pixel_ratio,
                   const QColor& background) {
    QSize pixels = size * pixel_ratio;
    if (!is_current_for(list, pixels, background)) start_afresh(list, pixels, pixel_ratio, background);
    const auto& records = list.records();
    if (replayed_ < records.size()) {
        QPainter painter(&picture_);
        // This painter is new and has none of the pens or fonts the replayer remembers setting, so
        // begin must come before play.
        replayer_.begin(painter);
        for (; replayed_ < records.size(); ++replayed_) replayer_.play(painter, records[replayed_]);
    }
    // The source is in image pixels: at ratio 2, an exposed corner at (10, 5) reads from (20, 10).
    onto.drawImage(exposed, picture_, QRectF(QPointF(exposed.topLeft()) * pixel_ratio, QSizeF(exposed.size()) * pixel_ratio));
}
