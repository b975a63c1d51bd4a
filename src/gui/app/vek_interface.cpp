#include "gui/app/vek_interface.h"

#include <QApplication>
#include <QEvent>

#include "gui/app/gui_error.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"

VekInterface::VekInterface(const std::string& scripting_socket) : scripting_(queue_) {
    qApp->installEventFilter(this);
    scripting_.listen(scripting_socket);
}

VekInterface::~VekInterface() { ExitRequested(); }

void VekInterface::ExitRequested() {
    for (const QPointer<VekWindow>& window : windows_) delete window.data();
    windows_.clear();
}

void VekInterface::add_window(VekWindow* window) { windows_.push_back(window); }

void VekInterface::forget_window(VekWindow* window) { std::erase(windows_, window); }

void VekInterface::Error(const std::string& id, const char* type) {
    throw GuiError("\"" + id + "\" is not of type " + type);
}

void VekInterface::ErrorGen(const std::string& text) { throw GuiError(text); }

bool VekInterface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::Quit) {
        queue_.request_quit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

VekView* VekInterface::find_view(const std::string& id) const {
    auto* view = qobject_cast<VekView*>(registry_.GetView(id));
    if (!view) Error(id, "VIEW");
    return view;
}

VekWindow* VekInterface::window_of(QWidget* widget) const {
    auto* window = qobject_cast<VekWindow*>(widget->window());
    if (!window) ErrorGen("Unable to lock window");
    return window;
}

void VekInterface::remove_children(QWidget* widget) {
    for (QWidget* descendant : widget->findChildren<QWidget*>()) registry_.DelView(descendant);
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}
