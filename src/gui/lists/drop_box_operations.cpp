/*
 * Carries out the drop box operations that programs call, reached through the handler table at the
 * end. A box is made under its parent and registered by its id; each later operation finds it
 * again by that id, so nothing is kept here between calls. Positions go through one helper that
 * pulls them to the nearest item, and its callers first check that the box has items.
 */
#include "gui/lists/drop_box_operations.h"

#include <algorithm>

#include "gui/app/gui_handlers.h"
#include "gui/app/positions.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/lists/vek_drop_box.h"
#include "gui/windows/resizing_mode.h"

namespace {

VekDropBox* drop_box(VekInterface& app, const std::string& id) { return app.find_control<VekDropBox>(id, "DROPBOX"); }

// The index of a position kept within the items; the box must have some.
int kept_index(const VekDropBox& box, int position) { return std::clamp(counted_from_zero(position), 0, box.count() - 1); }

}  // namespace

void CreateDropBox(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label,
                   const std::string& parent) {
    // The parent is looked up before the box is made, so an error raised there leaves no box
    // behind.
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* box = new VekDropBox(shown_text(label));
    box->setGeometry(at.fitted(to_qrect(frame)));
    app.add_control(box, id, at, resizing::control_default);
}

void CreateItem(VekInterface& app, const std::string& id, const std::string& text) {
    VekDropBox* box = drop_box(app, id);
    // Only the exact text "--" makes a separator; "---" becomes an ordinary item.
    if (text == "--") box->add_separator();
    else box->add_item(text);
}

void DropBoxSelect(VekInterface& app, const std::string& id, int position) {
    VekDropBox* box = drop_box(app, id);
    // With no items the upper bound would be -1, below the lower bound 0, which std::clamp does
    // not allow. With three items, position 9 chooses index 2, the last.
    if (box->count() > 0) box->choose(kept_index(*box, position));
}

void DropBoxRemove(VekInterface& app, const std::string& id, int position) {
    VekDropBox* box = drop_box(app, id);
    if (box->count() > 0) box->remove(kept_index(*box, position));
}

void DropBoxClear(VekInterface& app, const std::string& id) { drop_box(app, id)->clear(); }

int DropBoxCount(VekInterface& app, const std::string& id) { return drop_box(app, id)->count(); }

std::string DropBoxGet(VekInterface& app, const std::string& id, int position) {
    VekDropBox* box = drop_box(app, id);
    // An empty box gives an empty text instead of an error.
    return box->count() > 0 ? box->label_at(kept_index(*box, position)) : std::string();
}

const GuiHandler drop_box_handlers[] = {
    GUI_STATEMENT(cCREATEDROPBOX, CreateDropBox),
    GUI_STATEMENT(cCREATEITEM, CreateItem),
    GUI_STATEMENT(cDROPBOXSELECT, DropBoxSelect),
    GUI_STATEMENT(cDROPBOXREMOVE, DropBoxRemove),
    GUI_STATEMENT(cDROPBOXCLEAR, DropBoxClear),
    GUI_FUNCTION(fDROPBOX_COUNT, DropBoxCount),
    GUI_FUNCTION(fDROPBOX_GET, DropBoxGet),
};
VEK_REGISTER_GUI_HANDLERS(drop_box_handlers);
