/*
 * Creates labelled text fields, sets, clears, hides and reads their text, and queues an event when
 * the user commits it. After creation each operation finds the field through text_control and
 * leaves the work to VekTextControl.
 */
#include "gui/controls/text_control_operations.h"

#include "gui/app/control_events.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/identifiers.h"
#include "gui/app/texts.h"
#include "gui/app/vek_interface.h"
#include "gui/controls/control_family.h"
#include "gui/controls/vek_text_control.h"
#include "gui/windows/resizing_mode.h"

namespace {
VekTextControl* text_control(VekInterface& app, const std::string& id) {
    return app.find_control<VekTextControl>(id, "TEXTCONTROL");
}
}  // namespace

void CreateTextControl(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label,
                       const std::string& text, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    // The label is converted for display here, but the text goes in as the program's own bytes,
    // which the control hands back unchanged until the user edits them.
    auto* control = new VekTextControl(shown_text(label), text);
    control->setGeometry(at.fitted(to_qrect(frame)));
    mark_as_control(control);
    app.add_control(control, id, at, resizing::control_default);
    // The text is read at the moment of the commit: Ann entered in a field identified as name
    // queues "name:Ann|". Text set by the program emits no commit and so queues nothing.
    QObject::connect(control, &VekTextControl::committed, control, [control] {
        queue_event(control, identifier_of(control) + ":" + control->text() + "|");
    });
}

void TextControl(VekInterface& app, const std::string& id, const std::string& text) {
    text_control(app, id)->set_text(text);
}

void TextControl(VekInterface& app, const std::string& id, int hidden) {
    // Zero and negative values show the typing again.
    text_control(app, id)->set_typing_hidden(hidden > 0);
}

// Clearing also drops the user's edits, so a read afterwards gives an empty string.
void TextControl(VekInterface& app, const std::string& id) { text_control(app, id)->set_text(std::string()); }

std::string TextControlGet(VekInterface& app, const std::string& id) { return text_control(app, id)->text(); }

const GuiHandler text_control_handlers[] = {
    GUI_STATEMENT(cCREATETEXTCONTROL, CreateTextControl),
    GUI_STATEMENT(cTEXTCONTROL2, TextControl),
    GUI_STATEMENT(cTEXTCONTROL3, TextControl),
    GUI_STATEMENT(cTEXTCONTROL4, TextControl),
    GUI_FUNCTION(fTEXTCONTROL_GET, TextControlGet),
};
VEK_REGISTER_GUI_HANDLERS(text_control_handlers);
