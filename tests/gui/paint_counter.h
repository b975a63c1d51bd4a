// Counts the paintings of the widgets it watches, for tests of how often a widget paints.
#pragma once
#include <QEvent>
#include <QObject>

struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};
