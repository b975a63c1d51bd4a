// A column box: a table of rows under titled columns, one row selected at a time. The user's
// choice of a row and the user's invoking it (a double click, or Enter) queue "ID:_Select:N|" and
// "ID:_Invoke:N|" for message$, N being the row's number from 1 when the program reads it; what the
// program does to the rows queues nothing. The rows are a model (ColumnBoxModel), so that boxes of
// very many rows add, scroll and select as fast as small ones.
#pragma once
#include <QTableView>
#include <array>
#include <string>

#include "gui/app/item_events.h"
#include "gui/app/paint_hold.h"
#include "gui/columns/column_box_model.h"
#include "gui/columns/column_options.h"

class ColumnHeader;

class ColumnBox : public QTableView {
    Q_OBJECT
public:
    // What the program changes (columns, rows, selection, colours) is painted at a pace, so that
    // the program fills a box row by row as fast as at once.
    ColumnBox(bool horizontal_scroll_bar, const ColumnUserOptions& options);

    const ColumnBoxModel& rows() const { return *rows_; }
    void add_column(const BoxColumn& column);
    // Sets the cell of a field in the row of that number (from 0). When there is no such row, one of
    // that height is made first: at the top for a number below 0, else at the end.
    void set_cell(int row, int field, int height, const std::string& text);
    void remove_row(int row);
    void clear();
    // Selects the row, in place of any other, and scrolls to it.
    void select_row(int row);

    const QColor& colour(BoxColour which) const { return colours_[static_cast<size_t>(which)]; }
    void set_colour(BoxColour which, const QColor& colour);

protected:
    // Home and End go to the first and the last row, as in a list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The selection shows in another colour while the box has no focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void report_selection();
    // The selected row, or -1.
    int selected_row() const;
    // Makes a row of that height at that index, the rows there and after it moving down.
    void insert_row(int row, int height);

    ColumnBoxModel* rows_;
    ColumnHeader* titles_;
    PaintHold* painting_;
    std::array<QColor, static_cast<size_t>(BoxColour::count)> colours_;
    ItemEvents events_{this};
    bool changing_rows_ = false;  // Qt tells of a selection that moves with the rows as if it changed
};
