/*
 * Carries out the program's column box statements on ColumnBox widgets. A handler looks up its box
 * by identifier, turns the program's numbers, which count from 1, into the box's own, which count
 * from 0, and passes the work on to the box. FileBox has to come first, then FileBoxAdd for the
 * columns, since ColumnBoxAdd fills a cell only in a column that is already there. The table at
 * the end ties the handlers to their statements and functions.
 */
#include "gui/columns/columnbox_operations.h"

#include "builtins/integers.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/positions.h"
#include "gui/app/program_colour.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/columns/column_box.h"
#include "gui/input/box_clicks.h"
#include "gui/windows/resizing_mode.h"

namespace {

ColumnBox* find_box(VekInterface& app, const std::string& id) { return app.find_control<ColumnBox>(id, "COLUMNBOX"); }

// The row of the program's number (from 1), or ErrorGen("Row not found").
int existing_row(const ColumnBox* box, int row) {
    // The program's own number is tested: with 3 rows, 1 to 3 become 0 to 2, while 0 and 4 raise
    // the error. In an empty box no number passes.
    if (row < 1 || row > box->rows().rowCount()) VekInterface::ErrorGen("Row not found");
    return row - 1;
}

}  // namespace

void FileBox(VekInterface& app, const Rect& frame, const std::string& id, bool horizontal_scroll_bar,
             const std::string& options, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* box = new ColumnBox(horizontal_scroll_bar, parse_column_options(options));
    box->setGeometry(at.fitted(to_qrect(frame)));
    show_box_clicks_to(box, at.view);
    // A column box stretches with its parent whatever the window's layout.
    app.add_control_following(box, id, at, resizing::follow_all);
}

// The truncation mode is read from the width as given, before the limits change it: a width of 2
// shortens texts in the middle even if the minimum makes the column wider, and a width of 100
// shortens them at the end.
void FileBoxAdd(VekInterface& app, const std::string& id, const std::string& title, int field, double maximum,
                double minimum, double width, const std::string& alignment) {
    ColumnBox* box = find_box(app, id);
    int narrowest = to_coordinate(static_cast<float>(minimum)), widest = to_coordinate(static_cast<float>(maximum));
    // The minimum is applied last, so it wins over a smaller maximum. Limits of 80 and 200 turn a
    // width of 50 into 80 and one of 300 into 200.
    int wide = std::max(narrowest, std::min(to_coordinate(static_cast<float>(width)), widest));
    // The column's width doubles as its truncation mode.
    box->add_column({shown_text(title), counted_from_zero(field), wide, narrowest, widest, parse_alignment(alignment),
                     truncation_of(to_int32(width))});
}

void ColumnBoxAdd(VekInterface& app, const std::string& id, int column, int row, int height, const std::string& text) {
    ColumnBox* box = find_box(app, id);
    int field = counted_from_zero(column);
    // Only the column is checked here; the row goes on to set_cell without a test against the row
    // count.
    if (!box->rows().has_field(field)) VekInterface::ErrorGen("Column not found");
    box->set_cell(counted_from_zero(row), field, height, text);
}

void ColumnBoxRemove(VekInterface& app, const std::string& id, int row) {
    ColumnBox* box = find_box(app, id);
    box->remove_row(existing_row(box, row));
}

void FileBoxClear(VekInterface& app, const std::string& id) { find_box(app, id)->clear(); }

void ColumnBoxSelect(VekInterface& app, const std::string& id, int row) {
    ColumnBox* box = find_box(app, id);
    box->select_row(existing_row(box, row));
}

void ColumnBoxColor(VekInterface& app, const std::string& id, const std::string& option, int red, int green, int blue) {
    ColumnBox* box = find_box(app, id);
    std::optional<BoxColour> which = parse_box_colour(option);
    // The next line reads the value of which, so it relies on ErrorGen not returning.
    if (!which) VekInterface::ErrorGen("Invalid option");
    box->set_colour(*which, program_colour(red, green, blue));
}

std::string ColumnBoxGet(VekInterface& app, const std::string& id, int column, int row) {
    ColumnBox* box = find_box(app, id);
    // A bad row has already raised its own error in existing_row, so a null cell is reported as a
    // missing column.
    const Cell* cell = box->rows().cell(existing_row(box, row), counted_from_zero(column));
    if (!cell) VekInterface::ErrorGen("Column not found");
    return cell->text;
}

int ColumnBoxCount(VekInterface& app, const std::string& id) { return find_box(app, id)->rows().rowCount(); }

const GuiHandler columnbox_handlers[] = {
    GUI_STATEMENT(cFILEBOX, FileBox),
    GUI_STATEMENT(cFILEBOXADD2, FileBoxAdd),
    GUI_STATEMENT(cCOLUMNBOXADD, ColumnBoxAdd),
    GUI_STATEMENT(cCOLUMNBOXREMOVE, ColumnBoxRemove),
    GUI_STATEMENT(cCOLUMNBOXSELECT, ColumnBoxSelect),
    GUI_STATEMENT(cCOLUMNBOXCOLOR, ColumnBoxColor),
    GUI_STATEMENT(cFILEBOXCLEAR, FileBoxClear),
    GUI_FUNCTION(fCOLUMNBOX_GET, ColumnBoxGet),
    GUI_FUNCTION(fCOLUMNBOX_COUNT, ColumnBoxCount),
};
VEK_REGISTER_GUI_HANDLERS(columnbox_handlers);
