// Draws the cells of a column box in the box's colours: the selection, the line under each row,
// and each cell's image or text as its column aligns it. A text too long for its column is
// shortened as the column's truncation says.
#pragma once
#include <QAbstractItemDelegate>

class ColumnBox;

class ColumnDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit ColumnDelegate(ColumnBox* box);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const ColumnBox* box_;
};
