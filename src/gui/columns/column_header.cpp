/*
 * Adds width limits and the hiding of columns to a table's horizontal header. Size changes come
 * back through sectionResized to keep_within_limits, which corrects them; hiding_ suspends that
 * while a section is being hidden or shown. The user hides a column from the context menu or by
 * dragging its title away, both through set_hidden and both leaving at least one column shown.
 */
#include "gui/columns/column_header.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>

namespace {
// How far above or below the titles a title must be let go to be removed.
constexpr int removal_distance = 20;
}  // namespace

ColumnHeader::ColumnHeader(const ColumnUserOptions& options, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), options_(options) {
    setSectionsMovable(options.movable);
    setSectionResizeMode(options.resizable ? Interactive : Fixed);
    setSectionsClickable(false);
    setSortIndicatorShown(false);
    setMinimumSectionSize(0);
    connect(this, &QHeaderView::sectionResized, this, &ColumnHeader::keep_within_limits);
}

void ColumnHeader::set_limits(int column, int minimum, int maximum) {
    if (limits_.size() <= static_cast<size_t>(column)) limits_.resize(static_cast<size_t>(column) + 1);
    limits_[static_cast<size_t>(column)] = {minimum, maximum};
}

void ColumnHeader::keep_within_limits(int column, int, int width) {
    if (hiding_ || isSectionHidden(column) || static_cast<size_t>(column) >= limits_.size()) return;
    const Limits& limits = limits_[static_cast<size_t>(column)];
    // With limits 50 and 200, a width of 20 becomes 50; resizeSection then leads back here with
    // 50, which needs no change, and that ends it.
    int kept = std::max(limits.minimum, std::min(width, limits.maximum));
    if (kept != width) resizeSection(column, kept);
}

void ColumnHeader::set_hidden(int column, bool hidden) {
    // Qt hides a section by shrinking it to 0, which keep_within_limits would otherwise widen back
    // to the minimum.
    QScopedValueRollback hiding(hiding_, true);
    setSectionHidden(column, hidden);
}

int ColumnHeader::shown_columns() const { return count() - hiddenSectionCount(); }

void ColumnHeader::contextMenuEvent(QContextMenuEvent* event) {
    if (!options_.popup) {
        QHeaderView::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    for (int column = 0; column < count(); ++column) {
        QAction* action = menu.addAction(model()->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!isSectionHidden(column));
        action->setEnabled(isSectionHidden(column) || shown_columns() > 1);
        // Connected after setChecked, so that filling the menu does not itself hide or show a
        // column.
        connect(action, &QAction::toggled, this, [this, column](bool shown) { set_hidden(column, !shown); });
    }
    menu.exec(event->globalPos());
}

bool ColumnHeader::on_border(const QPoint& point, int column) const {
    // With a grip of 4, a title from x 100 to 180 has its borders below 104 and above 176; a press
    // there does not start a removal.
    int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    int left = sectionViewportPosition(column);
    return point.x() - left < grip || left + sectionSize(column) - point.x() < grip;
}

void ColumnHeader::mousePressEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    int column = logicalIndexAt(at);
    pressed_ = options_.removable && event->button() == Qt::LeftButton && column >= 0 && !on_border(at, column) ? column : -1;
    QHeaderView::mousePressEvent(event);
}

void ColumnHeader::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    int y = event->position().toPoint().y();
    // For titles 24 high, y must be below -20 or above 44.
    bool off_titles = y < -removal_distance || y > height() + removal_distance;
    if (pressed_ >= 0 && off_titles && shown_columns() > 1) set_hidden(pressed_, true);
    pressed_ = -1;
}
