#include "gui/containers/tab_bar.h"

#include <QFontMetrics>

namespace {
// Room above and below the label.
constexpr int label_margin = 8;
}  // namespace

TabBar::TabBar(QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setElideMode(Qt::ElideRight);
    // The tab left of a removed selected tab is shown next.
    setSelectionBehaviorOnRemove(QTabBar::SelectLeftTab);
}

QSize TabBar::tabSizeHint(int) const {
    QFontMetrics metrics(font());
    return QSize(tab_width, metrics.ascent() + metrics.descent() + metrics.leading() + label_margin);
}

QSize TabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }
