// The rows and columns of a column box. A row holds an empty cell for each field of the columns the
// box had when the row was made, and gains a cell for each other field it is given; a column shows
// one field of every row, the field it was given, so the program addresses cells by field. Rows
// are plain values, not objects per cell: a box of many rows costs little more than their texts.
#pragma once
#include <QAbstractTableModel>
#include <QPixmap>
#include <string>
#include <vector>

#include "gui/columns/cell_icons.h"

struct BoxColumn {
    QString title;
    int field;  // the field of each row that the column shows, from 0
    int width, minimum, maximum;
    Qt::Alignment alignment;
    Qt::TextElideMode truncation;  // how a text too long for the column is shortened
};

struct Cell {
    int field;
    std::string text;
    QPixmap icon;  // null unless the text names an image (CellIcons)
};

class ColumnBoxModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void add_column(BoxColumn column);
    const BoxColumn& column(int index) const { return columns_[static_cast<size_t>(index)]; }
    // Whether a field of that number (from 0) can hold a cell: some column shows it, or a row made
    // now would have it.
    bool has_field(int field) const;

    // A new row at that index, with an empty cell for every column.
    void insert_row(int row);
    // Sets a cell's text, and its image when the text names one; a row made before the field's
    // column gains the cell.
    void set_cell(int row, int field, const std::string& text);
    // The cell, or null when the row has no such field.
    const Cell* cell(int row, int field) const;
    void remove_row(int row);
    void clear();

private:
    std::vector<BoxColumn> columns_;
    std::vector<std::vector<Cell>> rows_;
    int fields_ = 0;  // fields below this can hold cells: one past the largest a column shows, or the column count
    CellIcons icons_;
};
