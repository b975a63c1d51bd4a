/*
 * Keeps the rows as vectors of cells and answers the view's queries from them. A view index
 * becomes a cell by taking the column's field and searching the row for it, so several columns may
 * show one field and a row may lack one. Changes are wrapped in the matching begin and end calls,
 * or followed by dataChanged, so that attached views keep step.
 */
#include "gui/columns/column_box_model.h"

#include <algorithm>
#include <climits>

#include "gui/app/texts.h"

int ColumnBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ColumnBoxModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ColumnBoxModel::data(const QModelIndex& index, int role) const {
    const Cell* shown = index.isValid() ? cell(index.row(), column(index.column()).field) : nullptr;
    if (!shown) return QVariant();
    switch (role) {
        case Qt::DisplayRole: return shown_text(shown->text);
        case Qt::DecorationRole: return shown->icon.isNull() ? QVariant() : QVariant(shown->icon);
        case Qt::TextAlignmentRole: return QVariant::fromValue(column(index.column()).alignment);
        default: return QVariant();
    }
}

QVariant ColumnBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return QVariant();
    if (role == Qt::DisplayRole) return column(section).title;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(column(section).alignment | Qt::AlignVCenter);
    return QVariant();
}

void ColumnBoxModel::add_column(BoxColumn added) {
    int at = columnCount();
    beginInsertColumns(QModelIndex(), at, at);
    // If fields_ is 1, a second column showing field 4 makes it max(1, 2, 5) = 5; INT_MAX is kept
    // as it is, since adding 1 would overflow.
    fields_ = std::max({fields_, at + 1, added.field < INT_MAX ? added.field + 1 : INT_MAX});
    columns_.push_back(std::move(added));
    endInsertColumns();
}

bool ColumnBoxModel::has_field(int field) const { return field >= 0 && field < fields_; }

void ColumnBoxModel::insert_row(int row) {
    beginInsertRows(QModelIndex(), row, row);
    std::vector<Cell>& cells = *rows_.emplace(rows_.begin() + row);
    cells.reserve(columns_.size());
    // These cells are numbered from 0 to the column count less one, whatever fields the columns
    // show; a column with a higher field finds no cell here until set_cell adds it.
    for (int field = 0; field < columnCount(); ++field) cells.push_back({field, std::string(), QPixmap()});
    endInsertRows();
}

void ColumnBoxModel::set_cell(int row, int field, const std::string& text) {
    std::vector<Cell>& cells = rows_[static_cast<size_t>(row)];
    auto existing = std::find_if(cells.begin(), cells.end(), [field](const Cell& cell) { return cell.field == field; });
    Cell& changed = existing != cells.end() ? *existing : cells.emplace_back(Cell{field, std::string(), QPixmap()});
    changed.text = text;
    changed.icon = icons_.icon_for(text);
    // Several columns may show the field, or none, so each one is checked.
    for (int shown = 0; shown < columnCount(); ++shown)
        if (column(shown).field == field) emit dataChanged(index(row, shown), index(row, shown));
}

// The pointer leads into the row's vector, so use it before rows or cells are next added or
// removed.
const Cell* ColumnBoxModel::cell(int row, int field) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    const std::vector<Cell>& cells = rows_[static_cast<size_t>(row)];
    auto found = std::find_if(cells.begin(), cells.end(), [field](const Cell& cell) { return cell.field == field; });
    return found != cells.end() ? &*found : nullptr;
}

void ColumnBoxModel::remove_row(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

// Columns and fields_ stay, so new rows can follow at once.
void ColumnBoxModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}
