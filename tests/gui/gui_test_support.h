// What the GUI tests share: an application object of their own, with one window "Main" of 400 by
// 300 pixels, and the text of the GUI error an operation stops with.
#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <string>

#include "gui/app/gui_error.h"
#include "gui/app/vek_interface.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/window_operations.h"

inline std::unique_ptr<VekInterface> application_with_main_window() {
    auto app = std::make_unique<VekInterface>();
    OpenWindow(*app, {0, 0, 399, 299}, "Main", "Main");
    return app;
}

// The error text an operation stops with; empty when it goes through.
inline QString failure_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const GuiError& error) {
        return QString(error.what());
    }
    return QString();
}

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
