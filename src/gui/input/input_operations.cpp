/*
 * Answers polls of the mouse and keyboard by finding the view by its identifier and reading the
 * state it holds at that moment. The table at the end ties these functions to their command kinds.
 */
#include "gui/input/input_operations.h"

#include "gui/app/gui_handlers.h"
#include "gui/windows/view_lookup.h"

std::string GetMouseMessages(VekInterface& app, const std::string& id) { return mouse_text(view_in_window(app, id).mouse()); }

std::string KeyboardMessages(VekInterface& app, const std::string& id) {
    const VekView& view = view_in_window(app, id);
    // A view without the focus gives an empty text, even if it still holds a key.
    return view.has_keyboard_focus() ? view.key() : std::string();
}

int IsMouseIn(VekInterface& app, const std::string& id) { return view_in_window(app, id).mouse().outside ? 0 : 1; }

const GuiHandler input_handlers[] = {
    GUI_FUNCTION(fMOUSE_MESSAGE, GetMouseMessages),
    GUI_FUNCTION(fKEYBOARD_MESSAGE, KeyboardMessages),
    GUI_FUNCTION(fISMOUSEIN, IsMouseIn),
};
VEK_REGISTER_GUI_HANDLERS(input_handlers);
