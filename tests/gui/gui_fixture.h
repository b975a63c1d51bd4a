// What the GUI area tests start from: an application object with one window "Main" whose view
// covers 300 by 200 pixels, and the way they see an operation fail.
#pragma once
#include <QString>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "gui/app/gui_error.h"
#include "gui/app/vek_interface.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"
#include "gui/windows/window_operations.h"

// Texts for message$ and the values read back are std::strings; a failed comparison shows them.
namespace QTest {
template <>
inline char* toString(const std::string& text) {
    return qstrdup(text.c_str());
}
}  // namespace QTest

struct GuiFixture {
    std::unique_ptr<VekInterface> app;
    VekWindow* window = nullptr;
    VekView* main_view = nullptr;

    void open() {
        app = std::make_unique<VekInterface>();
        OpenWindow(*app, {100, 100, 399, 299}, "Main", "Main");
        main_view = app->find_view("Main");
        window = app->window_of(main_view);
    }
    void close() { app.reset(); }
    // Makes the window the active one, as the user's click would, so that the focus moves in it.
    bool activate() const {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    template <typename Widget = QWidget>
    Widget* widget(const char* id) const {
        return window->findChild<Widget*>(id);
    }
    std::string messages() const { return app->GetMessageString(); }
};

// The text of the GUI error that the operation stops with; empty when it goes through.
inline QString failure_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const GuiError& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// The scroll bar types of list boxes and editors, as rows of a data-driven test: 0 none,
// 1 vertical, 2 horizontal, 3 both, and any other number vertical.
inline void scroll_bar_type_rows() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("vertical") << 1 << true << false;
    QTest::newRow("horizontal") << 2 << false << true;
    QTest::newRow("both") << 3 << true << true;
    QTest::newRow("any other is vertical") << 7 << true << false;
}

// The program's changes to a box while a user's choice of an item waits in message$, as rows of a
// data-driven test: each row names a change, by its place in the test's list of changes, and the
// position the item has after it (0: the item is gone). waiting_texts is what message$ then gives
// for the item chosen and invoked.
inline void change_rows(std::initializer_list<std::pair<const char*, int>> rows) {
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("position");
    int change = 0;
    for (const auto& [name, position] : rows) QTest::newRow(name) << change++ << position;
}

inline std::string waiting_texts(const std::string& id, int position) {
    if (position == 0) return std::string();
    std::string number = std::to_string(position);
    return id + ":_Select:" + number + "|" + id + ":_Invoke:" + number + "|";
}
