#include "gui/input/box_clicks.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPointer>

#include "gui/windows/vek_view.h"

namespace {

// Watches the box's viewport, where its clicks arrive, and tells the view of each; the box
// handles the click as ever. (A copy of the event sent to the view would make the view the
// mouse's grabber, and the box would miss the rest of a double click.)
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
            view_->see_mouse(static_cast<QWidget*>(watched)->mapTo(view_.data(), mouse->position()), mouse->buttons());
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
