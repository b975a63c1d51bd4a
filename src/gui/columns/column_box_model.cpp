#include "gui/columns/column_box_model.h"

#include <algorithm>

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
    fields_ = std::max({fields_, at + 1, added.field + 1});
    columns_.push_back(std::move(added));
    endInsertColumns();
}

bool ColumnBoxModel::has_field(int field) const { return field >= 0 && field < fields_; }

void ColumnBoxModel::append_row() {
    int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    rows_.emplace_back(columns_.size());
    endInsertRows();
}

void ColumnBoxModel::set_cell(int row, int field, const std::string& text) {
    std::vector<Cell>& cells = rows_[static_cast<size_t>(row)];
    if (cells.size() <= static_cast<size_t>(field)) cells.resize(static_cast<size_t>(field) + 1);
    cells[static_cast<size_t>(field)] = {text, icons_.icon_for(text)};
    for (int shown = 0; shown < columnCount(); ++shown)
        if (column(shown).field == field) emit dataChanged(index(row, shown), index(row, shown));
}

const Cell* ColumnBoxModel::cell(int row, int field) const {
    if (row < 0 || row >= rowCount() || field < 0) return nullptr;
    const std::vector<Cell>& cells = rows_[static_cast<size_t>(row)];
    return static_cast<size_t>(field) < cells.size() ? &cells[static_cast<size_t>(field)] : nullptr;
}

void ColumnBoxModel::remove_row(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void ColumnBoxModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}
