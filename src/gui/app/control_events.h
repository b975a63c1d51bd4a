// The texts that controls queue for `message$` when the user works them go to the control's
// window. They are queued from Qt's signal handlers, where nothing may be thrown: a control that
// is in none of the program's windows reports nothing.
#pragma once
#include <QWidget>
#include <string>

#include "gui/app/window_texts.h"
#include "gui/windows/vek_window.h"

inline void queue_event(QWidget* control, const std::string& text) {
    if (auto* window = qobject_cast<VekWindow*>(control->window())) window->texts().add_event(text);
}
