// Holds a widget's painting while the program changes it call after call. Each operation is one
// call from the interpreter, and Qt would paint the widget between any two of them: a program that
// fills a list row by row would wait for a painting of the list per row. Held, the widget paints
// what changed once a short while after the first change, some fifty times a second however fast
// the changes come.
#pragma once
#include <QObject>
#include <QTimer>

class QWidget;

class PaintHold : public QObject {
    Q_OBJECT
public:
    explicit PaintHold(QWidget* widget);

    // Called before the program changes the widget.
    void hold();

private:
    void release();

    QWidget* widget_;
    QTimer release_;
};
