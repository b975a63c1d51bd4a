#include "gui/app/paint_hold.h"

#include <QWidget>

namespace {
// How long painting waits after the first change of a run of changes.
constexpr int hold_milliseconds = 20;
}  // namespace

PaintHold::PaintHold(QWidget* widget) : QObject(widget), widget_(widget) {
    release_.setSingleShot(true);
    release_.setInterval(hold_milliseconds);
    connect(&release_, &QTimer::timeout, this, &PaintHold::release);
}

void PaintHold::hold() {
    if (release_.isActive()) return;
    widget_->setUpdatesEnabled(false);
    release_.start();
}

// Painting comes back only where nothing above the widget holds it (a hidden window, say).
void PaintHold::release() { widget_->setUpdatesEnabled(true); }
