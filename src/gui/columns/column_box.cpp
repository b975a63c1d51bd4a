/*
 * Ties a table view to its row model, header and delegate, and passes row changes and the choosing
 * of rows on to events_. Calls that change columns, rows, selection or colours hold painting
 * before they touch the model or the view. Inserting, removing and clearing run with
 * changing_rows_ set, so that report_selection ignores the selection changes they cause.
 * Selecting, Enter and double clicks all look up the row through selected_row, and a result of -1
 * queues nothing.
 */
#include "gui/columns/column_box.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "gui/columns/column_delegate.h"
#include "gui/columns/column_header.h"

ColumnBox::ColumnBox(bool horizontal_scroll_bar, const ColumnUserOptions& options)
    : rows_(new ColumnBoxModel(this)), titles_(new ColumnHeader(options, this)), painting_(new PaintHold(this)) {
    QPalette shown = palette();
    // The array is indexed by BoxColour, so these values must stay in the order of its
    // enumerators.
    colours_ = {shown.color(QPalette::HighlightedText), QColor(150, 150, 150), shown.color(QPalette::Highlight),
                QColor(0, 0, 0), QColor(232, 232, 232), QColor(255, 255, 255)};
    setModel(rows_);
    setHorizontalHeader(titles_);
    setItemDelegate(new ColumnDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setSortingEnabled(false);
    setTabKeyNavigation(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(horizontal_scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Puts the initial background into the palette too, which set_colour does for this entry only.
    set_colour(BoxColour::background, colour(BoxColour::background));
    // setModel installs a new selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ColumnBox::report_selection);
}

void ColumnBox::add_column(const BoxColumn& column) {
    painting_->hold();
    rows_->add_column(column);
    int added = rows_->columnCount() - 1;
    // The limits go in before the width, so that the resize is already held within them.
    titles_->set_limits(added, column.minimum, column.maximum);
    titles_->resizeSection(added, column.width);
}

void ColumnBox::set_cell(int row, int field, int height, const std::string& text) {
    painting_->hold();
    // With three rows, row 7 becomes 3: a row is appended at that index and the text goes into it.
    if (row < 0) insert_row(row = 0, height);
    else if (row >= rows_->rowCount()) insert_row(row = rows_->rowCount(), height);
    rows_->set_cell(row, field, text);
}

void ColumnBox::insert_row(int row, int height) {
    QScopedValueRollback quiet(changing_rows_, true);
    // The first row sets the height that rows have unless they say otherwise.
    if (rows_->rowCount() == 0) verticalHeader()->setDefaultSectionSize(height);
    rows_->insert_row(row);
    // After a first row of height 18, one of height 30 gets a size of its own, while others of 18
    // need none.
    if (height != verticalHeader()->defaultSectionSize()) verticalHeader()->resizeSection(row, height);
    events_.inserted(row);
}

void ColumnBox::remove_row(int row) {
    painting_->hold();
    QScopedValueRollback quiet(changing_rows_, true);
    // Qt would select a neighbour in place of a selected or current row that goes; none is.
    if (selectionModel()->isRowSelected(row)) clearSelection();
    if (currentIndex().row() == row) selectionModel()->clearCurrentIndex();
    rows_->remove_row(row);
    events_.removed(row);
}

void ColumnBox::clear() {
    painting_->hold();
    QScopedValueRollback quiet(changing_rows_, true);
    rows_->clear();
    events_.cleared();
}

void ColumnBox::select_row(int row) {
    painting_->hold();
    selectRow(row);
    scrollTo(rows_->index(row, 0));
}

void ColumnBox::set_colour(BoxColour which, const QColor& colour) {
    painting_->hold();
    colours_[static_cast<size_t>(which)] = colour;
    if (which == BoxColour::background) {
        QPalette shown = palette();
        shown.setColor(QPalette::Base, colour);
        setPalette(shown);
    }
    viewport()->update();
}

int ColumnBox::selected_row() const {
    QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ColumnBox::report_selection() {
    // selectionChanged also comes when the selection is emptied; the test for -1 keeps that from
    // being reported.
    if (int row = selected_row(); row >= 0 && !changing_rows_) events_.selected(row);
}

QModelIndex ColumnBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveHome && action != MoveEnd) return QTableView::moveCursor(action, modifiers);
    // Qt's table would move along the row instead. The column stays; without one, the leftmost shown.
    int column = currentIndex().isValid() ? currentIndex().column() : horizontalHeader()->logicalIndexAt(0);
    // In an empty box the row numbers 0 and -1 both give an invalid index.
    return rows_->index(action == MoveHome ? 0 : rows_->rowCount() - 1, column);
}

void ColumnBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (int row = selected_row(); row >= 0) events_.invoked(row);
        // Accepted even with no row selected, so Enter reaches neither the table's own handling
        // nor the parent widget.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ColumnBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // A double click below the last row hits no index and so invokes nothing, even while a row is
    // selected.
    if (indexAt(event->position().toPoint()).isValid()) {
        if (int row = selected_row(); row >= 0) events_.invoked(row);
    }
}

void ColumnBox::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();
}

void ColumnBox::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}
