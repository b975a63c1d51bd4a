// What the containers' and value controls' tests add to the fixture of the GUI area tests: tables
// of failing operations, the registry's view, and a drag with the mouse.
#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "gui_fixture.h"

// A table of operations that fail: failure_rows gives the rows, each naming the error its
// operation stops with, and check_failure runs the row's operation, the one at the row's place
// in the list of operations.
inline void failure_rows(std::initializer_list<std::pair<const char*, QString>> rows) {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("message");
    int operation = 0;
    for (const auto& [name, message] : rows) QTest::newRow(name) << operation++ << message;
}

inline void check_failure(std::initializer_list<std::function<void()>> operations) {
    QFETCH(int, operation);
    QFETCH(QString, message);
    QVERIFY(operation < static_cast<int>(operations.size()));
    QCOMPARE(failure_of(operations.begin()[operation]), message);
}

// Whether a view of that identifier is registered.
inline bool registered(VekInterface& app, const std::string& id) { return failure_of([&] { app.find_view(id); }).isEmpty(); }

// Presses the left button at from, drags to to and lets go there, as the platform reports it.
inline void drag(QWidget* widget, QPoint from, QPoint to) {
    auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}
