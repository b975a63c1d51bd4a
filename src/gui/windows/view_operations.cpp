#include "gui/windows/view_operations.h"

#include <QMenuBar>

#include "gui/app/gui_handlers.h"
#include "gui/app/vek_interface.h"
#include "gui/containers/box_frame.h"
#include "gui/windows/geometry.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"

void View(VekInterface& app, const Rect& frame, const std::string& id, const std::string& parent) {
    VekInterface::Parent at = app.parent_for_new(parent);
    auto* view = new VekView(id, at.view);
    view->setGeometry(at.fitted(to_qrect(frame)));
    app.add_control(view, id, at, resizing::view_default);
    app.registry().AddView(id, view);
}

void WindowClear(VekInterface& app, const std::string& id) {
    VekView* view = app.find_view(id);
    // The view must be inside one of our windows, and not be a window's own view, which goes only
    // with the window.
    VekWindow* window = app.window_of(view);
    if (view->parentWidget() == window) VekInterface::ErrorGen("Unable to lock window");
    // The frame of a box view goes with its inner view.
    auto* box = qobject_cast<BoxFrame*>(view->parentWidget());
    app.remove_view(view);
    delete box;
}

void DropZone(VekInterface& app, const std::string& id) { app.find_view(id)->accept_file_drops(); }

int MenuHeight(VekInterface& app) {
    for (const QPointer<VekWindow>& window : app.windows()) {
        if (auto* bar = window->findChild<QMenuBar*>("menubar")) return to_extent(bar->height());
    }
    return -1;
}

const GuiHandler view_handlers[] = {
    GUI_STATEMENT(cVIEW, View),
    GUI_STATEMENT(cWINCLEAR, WindowClear),
    GUI_STATEMENT(cDROPZONE, DropZone),
    GUI_QUERY(qMENU_HEIGHT, MenuHeight),
};
VEK_REGISTER_GUI_HANDLERS(view_handlers);
