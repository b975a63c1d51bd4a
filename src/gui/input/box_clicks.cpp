#include "gui/input/box_clicks.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include "gui/windows/vek_view.h"

namespace {

// Watches the box's viewport, where its clicks arrive, and hands a copy of each to the view; the
// box handles the click as ever.
class ClickRelay : public QObject {
public:
    ClickRelay(QAbstractScrollArea* box, VekView* view) : QObject(box), view_(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QEvent::Type type = event->type();
        bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                     type == QEvent::MouseButtonDblClick;
        if (click && view_) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QPointF at = static_cast<QWidget*>(watched)->mapTo(view_.data(), mouse->position());
            QMouseEvent copy(type, at, mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers());
            QCoreApplication::sendEvent(view_, &copy);
        }
        return false;
    }

private:
    QPointer<VekView> view_;
};

}  // namespace

void show_box_clicks_to(QAbstractScrollArea* box, VekView* view) {
    box->viewport()->installEventFilter(new ClickRelay(box, view));
}
