/*
 * Paints a swatch and three gradient ramps from one stored colour, and turns the pointer's place
 * on a ramp back into a channel value. Painting, hit testing and point_of() take their geometry
 * from ramp(), so they agree. A press fixes the channel in dragged_; moves and the release then go
 * through pick(), which stores the result with set_colour(), and the release reports it once.
 */
#include "gui/values/vek_color_control.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "gui/app/program_colour.h"

namespace {
constexpr int channels = 3;
constexpr int swatch_size = 40;
constexpr int ramp_left = swatch_size + 6;
constexpr int ramp_width = 256;  // one pixel per value
constexpr int ramp_height = 12;
constexpr int ramp_gap = 2;

QColor channel_colour(int channel, int value) {
    return QColor(channel == 0 ? value : 0, channel == 1 ? value : 0, channel == 2 ? value : 0);
}

int channel_of(const QColor& colour, int channel) {
    return channel == 0 ? colour.red() : channel == 1 ? colour.green() : colour.blue();
}

}  // namespace

VekColorControl::VekColorControl() : colour_(0, 0, 0) {
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
}

QSize VekColorControl::sizeHint() const {
    // The extra column holds the right black edge of the mark at 255: that mark is centred on 46 +
    // 255 = 301 and ends at 302, the last column of a 303 wide control.
    return QSize(ramp_left + ramp_width + 1, std::max(swatch_size, channels * (ramp_height + ramp_gap)));
}

void VekColorControl::set_colour(int red, int green, int blue) {
    colour_ = program_colour(red, green, blue);
    update();
}

QRect VekColorControl::ramp(int channel) const {
    return QRect(ramp_left, channel * (ramp_height + ramp_gap), ramp_width, ramp_height);
}

QPoint VekColorControl::point_of(int channel, int value) const {
    QRect place = ramp(channel);
    return QPoint(place.left() + value, place.center().y());
}

void VekColorControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(colour_);
    painter.drawRect(0, 0, swatch_size - 1, swatch_size - 1);
    for (int channel = 0; channel < channels; ++channel) {
        QRect place = ramp(channel);
        QLinearGradient shades(place.topLeft(), place.topRight());
        shades.setColorAt(0, channel_colour(channel, 0));
        shades.setColorAt(1, channel_colour(channel, 255));
        painter.fillRect(place, shades);
        // The mark of the channel's value: a white line with black edges.
        int at = place.left() + channel_of(colour_, channel);
        painter.fillRect(QRect(at - 1, place.top(), 3, place.height()), Qt::black);
        painter.fillRect(QRect(at, place.top() + 1, 1, place.height() - 2), Qt::white);
    }
}

void VekColorControl::mousePressEvent(QMouseEvent* event) {
    dragged_ = -1;
    // Two columns on either side of a ramp still count, which makes 0 and 255 easier to hit; the
    // gaps between ramps belong to no channel and leave dragged_ at -1.
    for (int channel = 0; channel < channels; ++channel)
        if (ramp(channel).adjusted(-2, 0, 2, 0).contains(event->position().toPoint())) dragged_ = channel;
    pick(event->position().toPoint());
}

void VekColorControl::mouseMoveEvent(QMouseEvent* event) { pick(event->position().toPoint()); }

void VekColorControl::mouseReleaseEvent(QMouseEvent* event) {
    // A press that missed the ramps ends without a report.
    if (dragged_ < 0) return;
    pick(event->position().toPoint());
    dragged_ = -1;
    emit colour_chosen(colour_);
}

void VekColorControl::pick(const QPoint& at) {
    if (dragged_ < 0) return;
    // Past the ends of the ramp the value stops at 0 or 255; x = 246 gives 246 - 46 = 200.
    int value = std::clamp(at.x() - ramp_left, 0, 255);
    int red = colour_.red(), green = colour_.green(), blue = colour_.blue();
    (dragged_ == 0 ? red : dragged_ == 1 ? green : blue) = value;
    set_colour(red, green, blue);
}
