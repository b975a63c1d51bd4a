// Scroll bars put around a view that is already there. The view keeps its place on the screen and
// its size, and the bars come outside it. The program gives each bar its range: a bar at value v
// shows the view's content from v on, so that the view reaches as far as the visible part plus
// the largest value of the range. A bar starts with the range 0 to 1000.
#pragma once
#include <QAbstractScrollArea>
#include <QPointer>

class QScrollBar;

class VekScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Takes the target out of its parent and puts it inside; the scroll view takes the target's
    // place, grown by the frame and the bars, and its colour.
    VekScrollView(QWidget* target, bool vertical, bool horizontal);

    // The bar of that direction; null when there is none.
    QScrollBar* bar(Qt::Orientation direction) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Puts the target where the bars' values say, as large as their ranges say.
    void place_target();

    QPointer<QWidget> target_;
};
