#include "gui/lists/tree_box_operations.h"

#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "gui/app/gui_handlers.h"
#include "gui/app/positions.h"
#include "gui/app/vek_interface.h"
#include "gui/containers/scroll_list.h"
#include "gui/input/box_clicks.h"
#include "gui/lists/vek_tree_box.h"
#include "gui/windows/resizing_mode.h"

namespace {

VekTreeBox* tree_box(VekInterface& app, const std::string& id) { return app.find_control<VekTreeBox>(id, "TREEBOX"); }

// Gives the first item with the text and never null to its callers, which use the result
// unchecked; this relies on the error leaving the function.
QTreeWidgetItem* item_with_text(VekTreeBox* box, const std::string& text) {
    QTreeWidgetItem* item = box->first_with_text(text);
    if (!item) VekInterface::ErrorGen("Item not found");
    return item;
}

// Shown: no item above it is collapsed.
bool is_shown(const QTreeWidgetItem* item) {
    // The walk starts at the parent, so whether the item itself is expanded doesn't matter, and a
    // top-level item always counts as shown.
    for (const QTreeWidgetItem* above = item->parent(); above; above = above->parent())
        if (!above->isExpanded()) return false;
    return true;
}

}  // namespace

void TreeBox1(VekInterface& app, const Rect& frame, const std::string& id, int scroll_bars, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* box = new VekTreeBox(scroll_bars);
    box->setGeometry(at.fitted(to_qrect(frame)));
    show_box_clicks_to(box, at.view);
    add_scrolled_control(app, box, id, scroll_bars, at, resizing::follow_all);
}

void TreeBox2(VekInterface& app, const std::string& id, const std::string& text) { tree_box(app, id)->append(text); }

void TreeBox3(VekInterface& app, const std::string& id, const std::string& parent, const std::string& text,
              int expanded) {
    VekTreeBox* box = tree_box(app, id);
    QTreeWidgetItem* above = item_with_text(box, parent);
    box->add_under(above, text);
    if (expanded < 1) VekTreeBox::set_expanded(above, false);
}

void TreeBox12(VekInterface& app, const std::string& id, const std::string& text, int position) {
    VekTreeBox* box = tree_box(app, id);
    // Positions below 1 count as 1, so 0 and -4 both insert before the first item. A position past
    // the end finds no item and the text is appended. Raising the position before subtracting also
    // keeps the lowest int from overflowing.
    if (QTreeWidgetItem* there = box->item_at(std::max(position, 1) - 1)) box->insert_before(there, text);
    else box->append(text);
}

void TreeBox4(VekInterface& app, const std::string& id) { tree_box(app, id)->remove_all(); }

void TreeBox5(VekInterface& app, const std::string& id, const std::string& text) {
    VekTreeBox* box = tree_box(app, id);
    // Only the first item with this text goes; later ones with the same text stay.
    box->remove(item_with_text(box, text));
}

void TreeBox7(VekInterface& app, const std::string& id, int position) {
    VekTreeBox* box = tree_box(app, id);
    QTreeWidgetItem* item = box->item_at(counted_from_zero(position));
    // An item hidden below a collapsed one is not among the shown items, which are selected.
    if (!item || !is_shown(item)) return;
    // Cleared only once the new item is known to be selectable, so a position that can't be
    // selected keeps the old selection.
    box->clearSelection();
    item->setSelected(true);
}

void TreeBox8(VekInterface& app, const std::string& id, int position) {
    VekTreeBox* box = tree_box(app, id);
    if (QTreeWidgetItem* item = box->item_at(counted_from_zero(position))) box->remove(item);
}

void TreeBox9(VekInterface& app, const std::string& id, const std::string& parent, const std::string& text) {
    VekTreeBox* box = tree_box(app, id);
    // Goes through the whole tree, since the first item with the parent's text need not have the
    // wanted one below it. If two items are called "A" and only the second has "B" below it, that
    // "B" is removed.
    for (QTreeWidgetItemIterator above(box); *above; ++above) {
        if (!VekTreeBox::has_text(*above, parent)) continue;
        if (QTreeWidgetItem* found = VekTreeBox::first_below(*above, text)) {
            box->remove(found);
            // One removal ends the command, and the walk doesn't go on over a changed tree.
            return;
        }
    }
    // Reached when no item has the parent's text, or when none of those that do has the wanted
    // text below it.
    VekInterface::ErrorGen("Item not found");
}

void TreeBox10(VekInterface& app, const std::string& id, const std::string& text) {
    VekTreeBox::set_expanded(item_with_text(tree_box(app, id), text), true);
}

void TreeBox11(VekInterface& app, const std::string& id, const std::string& text) {
    VekTreeBox::set_expanded(item_with_text(tree_box(app, id), text), false);
}

std::string TreeboxGet(VekInterface& app, const std::string& id, int position) {
    // A tree box without that position is passed over like a control of another kind.
    QWidget* found = app.find_control(id, "TREEBOX", [position](QWidget* named) {
        auto* box = qobject_cast<VekTreeBox*>(named);
        return box && box->item_at(counted_from_zero(position));
    });
    // The cast relies on the test above, which accepts only tree boxes that have an item at this
    // position; the item is therefore used without a null check.
    return VekTreeBox::text_of(static_cast<VekTreeBox*>(found)->item_at(counted_from_zero(position)));
}

// Counts the full list, so items below collapsed ones are included and the count matches the range
// of positions.
int TreeboxCount(VekInterface& app, const std::string& id) { return tree_box(app, id)->full_count(); }

void TreeSort(VekInterface& app, const std::string& id) { tree_box(app, id)->sort(); }

const GuiHandler tree_box_handlers[] = {
    GUI_STATEMENT(cTREEBOX1, TreeBox1),
    GUI_STATEMENT(cTREEBOX2, TreeBox2),
    GUI_STATEMENT(cTREEBOX3, TreeBox3),
    GUI_STATEMENT(cTREEBOX12, TreeBox12),
    GUI_STATEMENT(cTREEBOX4, TreeBox4),
    GUI_STATEMENT(cTREEBOX5, TreeBox5),
    GUI_STATEMENT(cTREEBOX7, TreeBox7),
    GUI_STATEMENT(cTREEBOX8, TreeBox8),
    GUI_STATEMENT(cTREEBOX9, TreeBox9),
    GUI_STATEMENT(cTREEBOX10, TreeBox10),
    GUI_STATEMENT(cTREEBOX11, TreeBox11),
    GUI_FUNCTION(fTREEBOX_GET, TreeboxGet),
    GUI_FUNCTION(fTREEBOX_COUNT, TreeboxCount),
    GUI_STATEMENT(cTREESORT, TreeSort),
};
VEK_REGISTER_GUI_HANDLERS(tree_box_handlers);
