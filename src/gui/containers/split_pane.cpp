/*
 * Divides its area between two views, with a draggable bar in the gap between them. set_parts
 * comes before set_minimum_sizes, which skips a part that is not there yet. Both end in
 * set_bar_position, where a position is brought into the range the pane has room for.
 */
#include "gui/containers/split_pane.h"

#include <algorithm>

#include "gui/windows/vek_view.h"

namespace {
constexpr int thick_bar = 10;
constexpr int thin_bar = 5;
}  // namespace

// Qt's orientation names the direction in which the views are laid out, so a vertical bar needs
// Qt::Horizontal.
SplitPane::SplitPane(bool vertical_bar, bool thick) : QSplitter(vertical_bar ? Qt::Horizontal : Qt::Vertical) {
    setHandleWidth(thick ? thick_bar : thin_bar);
    // A view is never squeezed away: the bar stops at its smallest extent.
    setChildrenCollapsible(false);
}

void SplitPane::set_parts(VekView* first, VekView* second, int position) {
    addWidget(first);
    addWidget(second);
    set_bar_position(position);
}

// Gives 0 while the pane has no parts, since value(0) on an empty list yields a default int.
int SplitPane::bar_position() const { return sizes().value(0); }

void SplitPane::set_bar_position(int position) {
    int along = orientation() == Qt::Horizontal ? width() : height();
    // Never below 0, as std::clamp needs an upper bound no smaller than the lower. In a pane 200
    // wide with a bar of 10, room is 190, so position 250 becomes 190.
    int room = std::max(along - handleWidth(), 0);
    position = std::clamp(position, 0, room);
    setSizes({position, room - position});
}

void SplitPane::set_minimum_sizes(int first, int second) {
    int extents[] = {std::max(first, 0), std::max(second, 0)};
    for (int part = 0; part < 2; ++part) {
        QWidget* view = widget(part);
        if (!view) continue;
        if (orientation() == Qt::Horizontal) view->setMinimumWidth(extents[part]);
        else view->setMinimumHeight(extents[part]);
    }
    // The bar moves to where both views have their room.
    set_bar_position(bar_position());
}
