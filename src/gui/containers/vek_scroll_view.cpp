/*
 * Wraps an existing view in scroll bars and keeps its position and size in step with them.
 * Scrolling, a new range and a resized viewport all lead to place_target, which works everything
 * out afresh from the bars, so no offset is stored.
 */
#include "gui/containers/vek_scroll_view.h"

#include <QEvent>
#include <QStyle>
#include <QScrollBar>
#include <algorithm>

#include "gui/containers/scroll_list.h"

namespace {
constexpr int first_range_end = 1000;
}  // namespace

VekScrollView::VekScrollView(QWidget* target, bool vertical, bool horizontal)
    : target_(target) {
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    for (QScrollBar* scroll_bar : {verticalScrollBar(), horizontalScrollBar()}) {
        scroll_bar->setRange(0, first_range_end);
        connect(scroll_bar, &QScrollBar::rangeChanged, this, &VekScrollView::place_target);
    }
    QRect place = target->geometry();
    int frame = frameWidth();
    int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Grows outward so that the target's area stays put: with a frame of 1 and bars 16 wide, a
    // target 100 wide with a vertical bar gives 118.
    setGeometry(place.adjusted(-frame, -frame, frame + (vertical ? extent : 0), frame + (horizontal ? extent : 0)));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, target->palette().color(QPalette::Window));
    setPalette(colours);
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
    target->setParent(viewport());
    // Qt hides a widget when its parent changes, so it must be shown again.
    target->show();
    place_target();
}

QScrollBar* VekScrollView::bar(Qt::Orientation direction) const { return shown_bar(*this, direction); }

bool VekScrollView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) place_target();
    return QAbstractScrollArea::viewportEvent(event);
}

void VekScrollView::scrollContentsBy(int, int) { place_target(); }

void VekScrollView::place_target() {
    // The pointer turns null when the target is deleted elsewhere.
    if (!target_) return;
    QScrollBar* across = bar(Qt::Horizontal);
    QScrollBar* down = bar(Qt::Vertical);
    QSize visible = viewport()->size();
    int x = across ? across->value() : 0, y = down ? down->value() : 0;
    int wider = across ? std::max(across->maximum(), 0) : 0, taller = down ? std::max(down->maximum(), 0) : 0;
    // With 200 visible, a largest value of 1000 and the bar at 300, the target starts at -300 and
    // is 1200 wide.
    target_->setGeometry(-x, -y, visible.width() + wider, visible.height() + taller);
}
