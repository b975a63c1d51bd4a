#include "gui/lists/list_box_operations.h"

#include "gui/app/gui_handlers.h"
#include "gui/app/positions.h"
#include "gui/app/vek_interface.h"
#include "gui/containers/scroll_list.h"
#include "gui/input/box_clicks.h"
#include "gui/lists/vek_list_box.h"
#include "gui/windows/resizing_mode.h"

namespace {
VekListBox* list_box(VekInterface& app, const std::string& id) { return app.find_control<VekListBox>(id, "LISTBOX"); }
}  // namespace

void CreateListBox(VekInterface& app, const Rect& frame, const std::string& id, int scroll_bars,
                   const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* box = new VekListBox(scroll_bars);
    box->setGeometry(at.fitted(to_qrect(frame)));
    show_box_clicks_to(box, at.view);
    add_scrolled_control(app, box, id, scroll_bars, at, resizing::follow_all);
}

void ListboxAdd(VekInterface& app, const std::string& id, const std::string& text) { list_box(app, id)->add(text); }

void ListboxAdd(VekInterface& app, const std::string& id, int position, const std::string& text) {
    // Position 1 puts the text at index 0, ahead of the first item.
    list_box(app, id)->insert(counted_from_zero(position), text);
}

void ListboxSelect(VekInterface& app, const std::string& id, int position) {
    VekListBox* box = list_box(app, id);
    QListWidgetItem* item = box->item(counted_from_zero(position));
    // With no item at the position, the current selection stays as it was.
    if (!item) return;
    box->setCurrentItem(item);
    // The chosen item may lie outside the visible part of the list, so it is scrolled into view.
    box->scrollToItem(item);
}

void ListboxRemove(VekInterface& app, const std::string& id, int position) {
    list_box(app, id)->remove(counted_from_zero(position));
}

void RemoveItem(VekInterface& app, const std::string& id, const std::string& text) {
    VekListBox* box = list_box(app, id);
    int index = box->index_of(text);
    // A negative index means that no item has this text. The error has to leave the function here,
    // or the removal below would run with that index.
    if (index < 0) VekInterface::ErrorGen("Item not found");
    box->remove(index);
}

void ClearItems(VekInterface& app, const std::string& id) { list_box(app, id)->remove_all(); }

std::string ListboxGet(VekInterface& app, const std::string& id, int position) {
    VekListBox* box = list_box(app, id);
    // The check comes before the read, so a missing position stops with an error and can't be
    // mistaken for an item whose text is empty.
    if (!box->item(counted_from_zero(position))) VekInterface::ErrorGen("Item not found");
    return box->text_at(counted_from_zero(position));
}

int ListboxCount(VekInterface& app, const std::string& id) { return list_box(app, id)->count(); }

void ListSort(VekInterface& app, const std::string& id) { list_box(app, id)->sort(); }

const GuiHandler list_box_handlers[] = {
    GUI_STATEMENT(cCREATELISTBOX, CreateListBox),
    GUI_STATEMENT(cLISTBOXADD1, ListboxAdd),
    GUI_STATEMENT(cLISTBOXADD2, ListboxAdd),
    GUI_STATEMENT(cLISTBOXSELECT, ListboxSelect),
    GUI_STATEMENT(cLISTBOXREMOVE, ListboxRemove),
    GUI_STATEMENT(cREMOVEITEM, RemoveItem),
    GUI_STATEMENT(cCLEARITEMS, ClearItems),
    GUI_FUNCTION(fLISTBOX_GET, ListboxGet),
    GUI_FUNCTION(fLISTBOX_COUNT, ListboxCount),
    GUI_STATEMENT(cLISTSORT, ListSort),
};
VEK_REGISTER_GUI_HANDLERS(list_box_handlers);
