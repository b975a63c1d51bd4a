#include "gui/windows/outside_destruction.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QMetaObject>

#include "gui/windows/vek_window.h"

bool OutsideDestruction::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit tells an event that another client sent; a real destruction comes from the server.
    if (event->response_type != XCB_DESTROY_NOTIFY) return false;
    auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    // Qt destroys native windows too (closing a window, changing its flags), but by then the
    // widget holds no native window or a new one: only an outside destruction matches one held.
    for (const QPointer<VekWindow>& window : windows_) {
        if (!window || window->internalWinId() != destroyed->window) continue;
        // The window is rebuilt once Qt has seen the destruction through.
        QMetaObject::invokeMethod(window.data(), &VekWindow::come_back, Qt::QueuedConnection);
    }
    return false;
}
