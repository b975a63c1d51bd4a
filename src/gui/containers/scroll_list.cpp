/*
 * Wraps a scrolling control in a frame that takes over its place and passes the focus on to it,
 * and finds the bars such an area offers.
 */
#include "gui/containers/scroll_list.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include "gui/app/identifiers.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"

ScrollList::ScrollList(QAbstractScrollArea* scrolled) : scrolled_(scrolled) {
    // The frame must copy the geometry before the control moves to the frame's own corner, or the
    // place is lost.
    setGeometry(scrolled->geometry());
    scrolled->setParent(this);
    scrolled->move(0, 0);
    ResizeFollower::attach(scrolled, resizing::follow_all);
    setFocusProxy(scrolled);
}

void add_scrolled_control(VekInterface& app, QAbstractScrollArea* control, const std::string& id, int scroll_bar_type,
                          const VekInterface::Parent& parent, int standard_mode) {
    if (scroll_bar_type == 0) {
        app.add_control(control, id, parent, standard_mode);
        return;
    }
    // The control keeps the program's identifier, while the frame is added as "scroll_list".
    set_identifier(control, id);
    app.add_control(new ScrollList(control), "scroll_list", parent, standard_mode);
}

// The policy decides, not visibility, so a bar that is hidden until needed still counts.
QScrollBar* shown_bar(const QAbstractScrollArea& area, Qt::Orientation direction) {
    if (direction == Qt::Vertical)
        return area.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? nullptr : area.verticalScrollBar();
    return area.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? nullptr : area.horizontalScrollBar();
}
