// Re-places a parent's children by their resizing modes whenever the parent is resized. Qt's
// layouts have no such rules, so one follower per parent keeps each child's mode and its place as
// it was given, and derives the new place from the parent's growth since then. It serves every
// kind of parent: windows, views and containers.
#pragma once
#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

class ResizeFollower : public QObject {
    Q_OBJECT
public:
    // From now on child follows its parent by mode, from the place it has now.
    static void attach(QWidget* child, int mode);
    // The program moved or resized child itself: it follows by its mode from its new place.
    static void replaced(QWidget* child);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ResizeFollower(QWidget* parent);

    struct Placement {
        int mode;
        QRect placed;
        QSize placed_in;
    };
    QHash<QWidget*, Placement> placements_;
};
