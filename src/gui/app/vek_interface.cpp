/*
 * Holds the program's windows and answers the lookups by identifier that operations begin with. A
 * view is found directly in the registry, a control by walking the widget tree below one
 * registered view after another. The lookups for a definite kind never return null: a miss leaves
 * as a GuiError, while find_any and find_named hand null back. remove_view and remove_children
 * take widgets out of the registry before deleting them.
 */
#include "gui/app/vek_interface.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

#include "gui/app/gui_error.h"
#include "gui/app/identifiers.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"

VekInterface::VekInterface() {
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(&outside_destruction_);
    calls_.open(this);
}

VekInterface::~VekInterface() {
    calls_.close();
    ExitRequested();
}

void VekInterface::ExitRequested() {
    // A window already destroyed reads as null through its QPointer, and deleting null does
    // nothing.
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
        // Returning true keeps the event from the application object, which would otherwise leave
        // its event loop.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// A view deleted without DelView leaves changes() as it was; the second term covers that case.
std::uint64_t VekInterface::view_generation() const { return registry_.changes() + VekView::destroyed(); }

VekView* VekInterface::find_view(const std::string& id) const {
    // The cast gives null both for an unknown name and for a registered widget of another class,
    // so either ends in Error.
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
    // Only direct children are deleted, because each takes its own descendants with it; deleting
    // from the full list above would free those twice.
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

void VekInterface::remove_view(QWidget* view) {
    remove_children(view);
    registry_.DelView(view);
    delete view;
}

VekInterface::Parent VekInterface::parent_for_new(const std::string& parent_id) const {
    VekView* view = find_view(parent_id);
    return {view, window_of(view)};
}

// With a window maximum of 800 by 600, a wanted 1000 by 500 at (10, 20) becomes 800 by 500 at (10,
// 20).
QRect VekInterface::Parent::fitted(const QRect& wanted) const {
    QRect fitted = wanted;
    QSize most = window->maximumSize();
    fitted.setWidth(std::min(wanted.width(), most.width()));
    fitted.setHeight(std::min(wanted.height(), most.height()));
    return fitted;
}

void VekInterface::add_control(QWidget* control, const std::string& id, const Parent& parent, int standard_mode) const {
    int layout = parent.window->layout();
    add_control_following(control, id, parent, layout == resizing::standard ? standard_mode : layout);
}

void VekInterface::add_control_following(QWidget* control, const std::string& id, const Parent& parent, int mode) const {
    set_identifier(control, id);
    control->setParent(parent.view);
    ResizeFollower::attach(control, mode);
    // setParent hides a widget, so show has to come after it.
    control->show();
}

namespace {

// The widget itself or the first one below it with that name, depth first.
QWidget* named_below(QWidget* widget, const QString& name) {
    if (widget->objectName() == name) return widget;
    for (QObject* child : widget->children()) {
        if (!child->isWidgetType()) continue;
        if (QWidget* found = named_below(static_cast<QWidget*>(child), name)) return found;
    }
    return nullptr;
}

}  // namespace

QWidget* VekInterface::find_named(QWidget* root, const std::string& id) { return named_below(root, identifier_name(id)); }

QWidget* VekInterface::search_controls(const std::string& id, const std::function<bool(QWidget*)>& accepts) const {
    QString name = identifier_name(id);
    for (const VekList::Entry& entry : registry_.entries()) {
        auto* view = qobject_cast<VekView*>(entry.view.data());
        if (!view || !qobject_cast<VekWindow*>(view->window())) continue;
        // Each view offers only its first widget of that name, itself included; if accepts refuses
        // it, the search goes on with the next registered view.
        QWidget* named = named_below(view, name);
        if (named && accepts(named)) return named;
    }
    return nullptr;
}

QWidget* VekInterface::find_control(const std::string& id, const char* type,
                                    const std::function<bool(QWidget*)>& accepts) const {
    QWidget* found = search_controls(id, accepts);
    if (!found) Error(id, type);
    return found;
}

QWidget* VekInterface::find_any(const std::string& id) const {
    return search_controls(id, [](QWidget*) { return true; });
}
