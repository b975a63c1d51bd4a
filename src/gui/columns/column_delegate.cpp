/*
 * Paints a cell in layers: the selection's background, the divider along the bottom, then either
 * the image or the text. The cell is read by row and field straight from the box's model, not
 * through data(), and its column gives the alignment and truncation. A row without that field gets
 * just the background and divider.
 */
#include "gui/columns/column_delegate.h"

#include <QPainter>

#include "gui/app/texts.h"
#include "gui/columns/column_box.h"

namespace {
// A text keeps this much room to the cell's left edge, and is shortened to the cell's width less
// this much in all.
constexpr int text_margin = 8;
constexpr int text_room = 14;
// An image keeps this much room to the edge it is aligned to.
constexpr int icon_margin = 2;

// For a cell from 100, 50 wide, and an image 16 wide, right alignment gives 149 + 1 - 2 - 16 = 132
// and centring 117. QRect's right() is the last pixel inside, hence the added one.
int icon_left(const QRect& cell, int width, Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight) return cell.right() + 1 - icon_margin - width;
    if (alignment & Qt::AlignHCenter) return cell.left() + (cell.width() - width) / 2;
    return cell.left() + icon_margin;
}
}  // namespace

ColumnDelegate::ColumnDelegate(ColumnBox* box) : QAbstractItemDelegate(box), box_(box) {}

void ColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect& cell = option.rect;
    bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(cell, box_->colour(box_->hasFocus() ? BoxColour::selection : BoxColour::non_focus_selection));
    painter->setPen(box_->colour(BoxColour::row_divider));
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());

    const BoxColumn& column = box_->rows().column(index.column());
    const Cell* shown = box_->rows().cell(index.row(), column.field);
    if (!shown) return;
    if (!shown->icon.isNull()) {
        // A pixmap for a dense screen holds more pixels than the units it covers, so placement
        // uses the latter.
        QSize size = shown->icon.deviceIndependentSize().toSize();
        painter->save();
        // The image is drawn unscaled, so a large one would otherwise spill into neighbouring
        // cells.
        painter->setClipRect(cell);
        painter->drawPixmap(icon_left(cell, size.width(), column.alignment), cell.top() + (cell.height() - size.height()) / 2,
                            shown->icon);
        painter->restore();
        return;
    }
    QString text = option.fontMetrics.elidedText(shown_text(shown->text), column.truncation, cell.width() - text_room);
    painter->setPen(box_->colour(selected ? BoxColour::selection_text : BoxColour::text));
    // The right edge moves by 8 - 14 = -6, which leaves the same width the text was shortened to.
    QRect room = cell.adjusted(text_margin, 0, text_margin - text_room, 0);
    painter->drawText(room, int(column.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

QSize ColumnDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const BoxColumn& column = box_->rows().column(index.column());
    return QSize(column.width, option.fontMetrics.height());
}
