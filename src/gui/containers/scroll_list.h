// The frame around a list box, tree box or editor made with scroll bars, named "scroll_list":
// programs reach it by that name (to colour it, to give it the focus, to read and set its bars
// with the scroll bar statements), and the control inside is no direct child of the view it was
// made in, so that `scrollbar` does not put a second pair of bars around it. The control fills
// the frame and keeps its own bars, which are the frame's.
#pragma once
#include <QWidget>
#include <string>

#include "gui/app/vek_interface.h"

class QAbstractScrollArea;
class QScrollBar;

class ScrollList : public QWidget {
    Q_OBJECT
public:
    // Takes the control's place and puts the control inside.
    explicit ScrollList(QAbstractScrollArea* scrolled);

    QAbstractScrollArea* scrolled() const { return scrolled_; }

private:
    QAbstractScrollArea* scrolled_;
};

// Adds a list, tree or editor to the parent as add_control does: with scroll bar type 0 by
// itself, with any other inside its scroll_list, which then follows the parent.
void add_scrolled_control(VekInterface& app, QAbstractScrollArea* control, const std::string& id, int scroll_bar_type,
                          const VekInterface::Parent& parent, int standard_mode);

// The bar of that direction that the scroll area shows; null when it has none.
QScrollBar* shown_bar(const QAbstractScrollArea& area, Qt::Orientation direction);
