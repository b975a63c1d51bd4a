/*
 * Draws tabs of a fixed width and keeps a keyboard mark apart from the shown tab. Gaining the
 * focus puts the mark on the shown tab, the arrows move it through tab_after, and Enter or space
 * makes the marked tab current. All changes of the mark go through mark, which also repaints.
 */
#include "gui/containers/tab_bar.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <algorithm>

namespace {
// Room above and below the label.
constexpr int label_margin = 8;
// The focus mark's height above the tab's bottom edge.
constexpr int mark_rise = 3;
}  // namespace

TabBar::TabBar(QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setElideMode(Qt::ElideRight);
    // The tab left of a removed selected tab is shown next.
    setSelectionBehaviorOnRemove(QTabBar::SelectLeftTab);
    setFocusPolicy(Qt::StrongFocus);
}

QSize TabBar::tabSizeHint(int) const {
    QFontMetrics metrics(font());
    return QSize(tab_width, metrics.ascent() + metrics.descent() + metrics.leading() + label_margin);
}

QSize TabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void TabBar::tabRemoved(int index) {
    // Removing a tab shifts the indices after it, so the old mark could name another tab.
    mark(-1);
    QTabBar::tabRemoved(index);
}

void TabBar::initStyleOption(QStyleOptionTab* option, int index) const {
    QTabBar::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
}

void TabBar::paintEvent(QPaintEvent* event) {
    QTabBar::paintEvent(event);
    if (focus_tab_ < 0 || !hasFocus()) return;
    QRect tab = tabRect(focus_tab_);
    // The label is centred in its tab, and cut short where it would reach into the tab's margins.
    int room = tab.width() - style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
    int width = std::min(fontMetrics().horizontalAdvance(tabText(focus_tab_)), room);
    // Tab 0 spans 0 to 99 with its centre at 49, so a label 40 wide is underlined from 29 to 68.
    int left = tab.center().x() - width / 2;
    int y = tab.bottom() - mark_rise;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawLine(left, y, left + width - 1, y);
}

void TabBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (focus_tab_ >= 0) setCurrentIndex(focus_tab_);
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return mark(tab_after(-1));
    case Qt::Key_Right:
    case Qt::Key_Up:
        return mark(tab_after(1));
    default:
        QTabBar::keyPressEvent(event);
    }
}

void TabBar::mousePressEvent(QMouseEvent* event) {
    int shown = currentIndex();
    QTabBar::mousePressEvent(event);
    // The base class may have switched tabs on the press; the mark goes only then, and the arrows
    // start from the new tab.
    if (currentIndex() != shown) mark(-1);
}

void TabBar::focusInEvent(QFocusEvent* event) {
    mark(currentIndex());
    QTabBar::focusInEvent(event);
}

void TabBar::focusOutEvent(QFocusEvent* event) {
    mark(-1);
    QTabBar::focusOutEvent(event);
}

int TabBar::tab_after(int steps) const {
    if (count() == 0) return -1;
    int from = focus_tab_ >= 0 ? focus_tab_ : currentIndex();
    // In C++ the remainder of a negative number is negative, hence the added count: with 3 tabs,
    // one step back from 0 gives -1, then 2.
    return ((from + steps) % count() + count()) % count();
}

void TabBar::mark(int index) {
    focus_tab_ = index;
    update();
}
