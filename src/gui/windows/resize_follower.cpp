/*
 * Keeps a table of children with their mode, place and parent size, and moves them from an event
 * filter on the parent. attach() finds the parent's follower or makes one, and replaced() renews
 * an entry's starting point. The follower is a child of the widget it watches, so it is destroyed
 * with it.
 */
#include "gui/windows/resize_follower.h"

#include <QEvent>
#include <QWidget>

#include "gui/windows/resizing_mode.h"

ResizeFollower::ResizeFollower(QWidget* parent) : QObject(parent) { parent->installEventFilter(this); }

// The child must already have a parent; attaching it again overwrites its entry.
void ResizeFollower::attach(QWidget* child, int mode) {
    QWidget* parent = child->parentWidget();
    auto* follower = parent->findChild<ResizeFollower*>(QString(), Qt::FindDirectChildrenOnly);
    if (!follower) follower = new ResizeFollower(parent);
    follower->placements_.insert(child, {mode, child->geometry(), parent->size()});
    // Otherwise the table would keep a pointer to a deleted widget and use it at the next resize.
    connect(child, &QObject::destroyed, follower, [follower, child] { follower->placements_.remove(child); });
}

void ResizeFollower::replaced(QWidget* child) {
    QWidget* parent = child->parentWidget();
    auto* follower = parent ? parent->findChild<ResizeFollower*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!follower) return;
    auto placement = follower->placements_.find(child);
    if (placement == follower->placements_.end()) return;
    placement->placed = child->geometry();
    placement->placed_in = parent->size();
}

bool ResizeFollower::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        auto* parent = static_cast<QWidget*>(watched);
        QSize now = parent->size();
        for (auto placement = placements_.begin(); placement != placements_.end();) {
            // A child moved into another parent (a view wrapped in scroll bars, say) follows that
            // one from then on, if any.
            if (placement.key()->parentWidget() != parent) {
                placement = placements_.erase(placement);
                continue;
            }
            const Placement& p = placement.value();
            // Starts from the recorded place, not the present one, so halves lost in centring do
            // not add up over many resizes.
            placement.key()->setGeometry(follow(p.mode, p.placed, p.placed_in, now));
            ++placement;
        }
    }
    return QObject::eventFilter(watched, event);
}
