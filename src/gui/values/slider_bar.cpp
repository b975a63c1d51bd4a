/*
 * Makes a Qt slider paint itself and turns its signals into one report for each value that differs
 * from the last one known. Value changes and thumb releases both end in report, which compares
 * with reported_; set_value writes that field too, so a value the program set is not reported back
 * as a choice. Painting asks the style where the thumb would stand at the minimum, the maximum and
 * the current value, and lays bar, fill, marks and thumb along those positions.
 */
#include "gui/values/slider_bar.h"

#include <QPainter>
#include <QPolygon>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cstdlib>

namespace {
// Across the bar: a horizontal bar is 6 pixels thick, a vertical one 10.
constexpr int horizontal_thickness = 6;
constexpr int vertical_thickness = 10;
// Hash marks stand this far from the bar and are this long.
constexpr int mark_gap = 3;
constexpr int mark_length = 5;
// Bar, gaps and marks on both sides take 6 + 2 * (3 + 5) = 22 pixels across a horizontal bar and
// 26 across a vertical one; larger sizes above must still fit in this.
constexpr int cross_room = 32;
const QColor default_bar_colour(200, 200, 200);
}  // namespace

SliderBar::SliderBar(Qt::Orientation orientation, bool triangle_thumb)
    : QSlider(orientation), triangle_thumb_(triangle_thumb), bar_colour_(default_bar_colour), reported_(value()) {
    // Room across the bar for the thumb and the hash marks on both sides.
    if (orientation == Qt::Horizontal) setMinimumHeight(cross_room);
    else setMinimumWidth(cross_room);
    connect(this, &QSlider::valueChanged, this, [this](int now) {
        if (!isSliderDown()) report(now);
    });
    connect(this, &QSlider::sliderReleased, this, [this] { report(value()); });
}

void SliderBar::set_value(int value) {
    // Without the blocker setValue would emit valueChanged, and the program's own value would be
    // reported as a choice.
    QSignalBlocker quiet(this);
    setValue(value);
    // Read back because setValue clamps to the range: 150 on a range of 0 to 100 leaves 100 here.
    reported_ = this->value();
}

void SliderBar::set_hash_marks(HashMarks where, int count) {
    hash_marks_ = where;
    hash_mark_count_ = count;
    update();
}

void SliderBar::set_bar_colour(const QColor& colour) {
    bar_colour_ = colour;
    update();
}

void SliderBar::set_fill_colour(const QColor& colour) {
    fill_colour_ = colour;
    update();
}

void SliderBar::report(int now) {
    if (now == reported_) return;
    // Updated before the signal goes out, so that a slot calling set_value has the last word on
    // this field.
    reported_ = now;
    emit value_chosen(now);
}

QPoint SliderBar::thumb_centre(int at) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.sliderPosition = at;
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
}

int SliderBar::position_of(int at) const {
    QPoint centre = thumb_centre(at);
    return orientation() == Qt::Horizontal ? centre.x() : centre.y();
}

void SliderBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    bool horizontal = orientation() == Qt::Horizontal;
    int thickness = horizontal ? horizontal_thickness : vertical_thickness;
    // A vertical slider normally has its minimum at the bottom, which makes start greater than
    // end; the mark steps below keep that sign, and only the count needs the absolute distance.
    int start = position_of(minimum()), end = position_of(maximum()), thumb = position_of(value());
    int middle = horizontal ? height() / 2 : width() / 2;
    int across = middle - thickness / 2;
    // Rectangles given along and across the bar, whatever its direction.
    auto span = [horizontal](int from, int to, int side, int extent) {
        return horizontal ? QRect(QPoint(from, side), QPoint(to, side + extent - 1))
                          : QRect(QPoint(side, from), QPoint(side + extent - 1, to));
    };

    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(bar_colour_);
    painter.drawRect(span(start, end, across, thickness).adjusted(0, 0, -1, -1));
    // One pixel narrower on each long side, so the outline stays visible beside the fill.
    if (fill_colour_) painter.fillRect(span(start, thumb, across + 1, thickness - 2), *fill_colour_);

    painter.setPen(palette().color(QPalette::WindowText));
    // Marks closer than a pixel would fall on one another: no more are drawn than the bar has
    // pixels, however many the program asks for.
    int marks = std::min(hash_mark_count_, std::abs(end - start) + 1);
    for (int mark = 0; mark < marks && hash_marks_ != HashMarks::none; ++mark) {
        // The first mark falls on start and the last on end: from 8 to 108, 5 marks stand at 8,
        // 33, 58, 83 and 108. A single mark is handled apart because marks - 1 would be a division
        // by zero.
        int at = marks == 1 ? start : start + (end - start) * mark / (marks - 1);
        int before = across - mark_gap - mark_length, after = across + thickness + mark_gap;
        if (hash_marks_ != HashMarks::bottom_right) painter.fillRect(span(at, at, before, mark_length), painter.pen().color());
        if (hash_marks_ != HashMarks::top_left) painter.fillRect(span(at, at, after, mark_length), painter.pen().color());
    }

    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Button));
    int thumb_size = thickness;
    if (triangle_thumb_) {
        // A triangle below (or right of) the bar, pointing at it.
        int base = across + thickness / 2 + 2 * thumb_size;
        QPolygon triangle;
        if (horizontal) triangle << QPoint(thumb, across + thickness / 2) << QPoint(thumb - thumb_size, base) << QPoint(thumb + thumb_size, base);
        else triangle << QPoint(across + thickness / 2, thumb) << QPoint(base, thumb - thumb_size) << QPoint(base, thumb + thumb_size);
        painter.drawPolygon(triangle);
    } else {
        painter.drawRect(horizontal ? QRect(thumb - thumb_size / 2, across - thumb_size / 2, thumb_size, thickness + thumb_size)
                                    : QRect(across - thumb_size / 2, thumb - thumb_size / 2, thickness + thumb_size, thumb_size));
    }
}
