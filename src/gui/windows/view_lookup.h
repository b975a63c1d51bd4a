// The view lookup that operations on one drawing view start with: the registered drawing view of
// that identifier, Error(id, "VIEW") when there is none, and ErrorGen("Unable to lock window")
// when it is not inside one of the program's windows.
#pragma once
#include <string>

#include "gui/app/vek_interface.h"
#include "gui/windows/vek_view.h"

inline VekView& view_in_window(VekInterface& app, const std::string& id) {
    VekView* view = app.find_view(id);
    app.window_of(view);
    return *view;
}
