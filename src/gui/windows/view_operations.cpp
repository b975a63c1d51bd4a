// The view operations of the application object, and the metrics that depend on views.
#include <QMenuBar>

#include "gui/app/vek_interface.h"
#include "gui/windows/geometry.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"

void VekInterface::View(const Rect& frame, const std::string& id, const std::string& parent) {
    VekView* parent_view = find_view(parent);
    VekWindow* window = window_of(parent_view);
    auto* view = new VekView(id, parent_view);
    view->setGeometry(to_qrect(frame));
    int layout = window->layout();
    ResizeFollower::attach(view, layout == resizing::standard ? resizing::view_default : layout);
    registry_.AddView(id, view);
    view->show();
}

void VekInterface::RemoveView(QWidget* view) {
    for (QWidget* descendant : view->findChildren<QWidget*>()) registry_.DelView(descendant);
    for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

void VekInterface::WindowClear(const std::string& id) {
    VekView* view = find_view(id);
    // The view must be inside one of our windows, and not be a window's own view, which goes only
    // with the window.
    VekWindow* window = window_of(view);
    if (view->parentWidget() == window) ErrorGen("Unable to lock window");
    RemoveView(view);
    registry_.DelView(view);
    delete view;
}

void VekInterface::DropZone(const std::string& id) { find_view(id)->accept_file_drops(); }

int VekInterface::MenuHeight() {
    for (const QPointer<VekWindow>& window : windows_) {
        if (auto* bar = window->findChild<QMenuBar*>("menubar")) return to_extent(bar->height());
    }
    return -1;
}
