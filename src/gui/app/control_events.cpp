/*
 * Hands a control's event text to its enclosing VekWindow.
 */
#include "gui/app/control_events.h"

#include <QWidget>

#include "gui/app/window_texts.h"
#include "gui/windows/vek_window.h"

void queue_event(QWidget* control, const std::string& text) {
    // The cast yields null for other top-level widgets.
    if (auto* window = qobject_cast<VekWindow*>(control->window())) window->texts().add_event(text);
}
