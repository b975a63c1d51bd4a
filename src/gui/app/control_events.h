// The texts that controls queue for `message$` when the user works them.
#pragma once
#include <string>

class QWidget;

// Queues the text in the program's window that holds the control as it fires. A widget outside
// the program's windows queues nothing; a menu, a window of its own, queues through its menu bar.
void queue_event(QWidget* control, const std::string& text);
