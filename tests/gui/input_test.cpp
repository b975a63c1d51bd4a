// The mouse and the keyboard over drawing views on the offscreen platform: a user's presses, moves
// and keys go in through Qt Test, and come out as the texts the program polls.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

#include "gui/app/gui_error.h"
#include "gui/app/vek_interface.h"
#include "gui/columns/columnbox_operations.h"
#include "gui/input/input_operations.h"
#include "gui/lists/list_box_operations.h"
#include "gui/lists/tree_box_operations.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/view_operations.h"
#include "gui/windows/window_operations.h"

// Sends mouse and key events to two drawing views, one lying inside the other, and compares the
// texts and flags that GetMouseMessages, KeyboardMessages and IsMouseIn give right after each
// event. init builds a new application with both views before each test function and each data
// row, and cleanup destroys it, so no button, key or focus state passes from one run to the next.
// The polls give the present state and not a history: a released button or key is gone from the
// next text. Qt::Key and Qt::KeyboardModifiers are declared as metatypes because the key rows
// carry them in data columns.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class InputTest : public QObject {
    Q_OBJECT

private slots:
    // Corners are inclusive, so "other" is 100 by 100 pixels and covers the right half of the 200
    // by 100 view "Main". Tests that act on "Main" alone keep to x below 100.
    void init() {
        app = std::make_unique<VekInterface>();
        OpenWindow(*app, {0, 0, 199, 99}, "Main", "Main");
        View(*app, {100, 0, 199, 99}, "other", "Main");
        view = app->find_view("Main");
        other = app->find_view("other");
    }
    // Leaves view and other pointing at nothing usable until the next init sets them again.
    void cleanup() { app.reset(); }

    void nothing_happened_yet() {
        QCOMPARE(GetMouseMessages(*app, "Main"), std::string("0:0:0:0:0"));
        QCOMPARE(IsMouseIn(*app, "Main"), 0);
        QCOMPARE(KeyboardMessages(*app, "Main"), std::string());
    }

    // After x and y the text has a 0 or 1 for the left, the middle and the right button, in that
    // order; so the right button sets the fifth field and the middle one the fourth.
    void buttons_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("primary") << Qt::LeftButton << "10:20:1:0:0";
        QTest::newRow("secondary") << Qt::RightButton << "10:20:0:0:1";
        QTest::newRow("tertiary") << Qt::MiddleButton << "10:20:0:1:0";
    }
    void buttons() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, text);
        QTest::mousePress(view, button, {}, QPoint(10, 20));
        QCOMPARE(QString::fromStdString(GetMouseMessages(*app, "Main")), text);
        // Released at another point than the press, so the expected 12:21 shows that a release
        // brings its own position with it.
        QTest::mouseRelease(view, button, {}, QPoint(12, 21));
        QCOMPARE(GetMouseMessages(*app, "Main"), std::string("12:21:0:0:0"));
    }

    // A list, tree or column box takes its clicks, and the view it lies in sees them too: a right
    // press on the box shows in the view's mouse text at that place, as a program needs it to
    // open a popup menu there; the list box still reports its selection.
    void clicks_on_boxes_show_in_their_view_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("list box with scroll bars") << 0;
        QTest::newRow("tree box") << 1;
        QTest::newRow("column box") << 2;
    }
    // The events go to the viewport, the widget of a scroll area that receives the mouse, just as
    // a user's click on the box would.
    void clicks_on_boxes_show_in_their_view() {
        QFETCH(int, kind);
        if (kind == 0) {
            CreateListBox(*app, {10, 10, 89, 89}, "box", 1, "Main");
            ListboxAdd(*app, "box", "first");
        } else if (kind == 1) {
            TreeBox1(*app, {10, 10, 89, 89}, "box", 0, "Main");
        } else {
            FileBox(*app, {10, 10, 89, 89}, "box", false, "", "Main");
        }
        // All three kinds of box are scroll areas named "box", so one lookup serves each row.
        QWidget* viewport = view->findChild<QAbstractScrollArea*>("box")->viewport();
        // The expected place is computed and not written out, because the viewport's offset within
        // the box depends on the frame: 10 + 5 = 15 holds only for a box without one.
        QPoint at = viewport->mapTo(view, QPoint(5, 5));
        QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(GetMouseMessages(*app, "Main"), std::to_string(at.x()) + ":" + std::to_string(at.y()) + ":0:0:1");
        QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(GetMouseMessages(*app, "Main"), std::to_string(at.x()) + ":" + std::to_string(at.y()) + ":0:0:0");
        // The box's single row lies under the point (5, 5), so the right press selects position 1.
        if (kind == 0) QCOMPARE(app->GetMessageString(), std::string("box:_Select:1|"));
    }

    void moves_follow_the_mouse_in_and_out() {
        QTest::mouseMove(view, QPoint(30, 40));
        QCOMPARE(GetMouseMessages(*app, "Main"), std::string("30:40:0:0:0"));
        QCOMPARE(IsMouseIn(*app, "Main"), 1);
        QCOMPARE(IsMouseIn(*app, "other"), 0);
        // The point is in the other view's own coordinates; in "Main" the same place would be
        // 105:6, which must not show up in the text of "Main" below.
        QTest::mouseMove(other, QPoint(5, 6));
        QCOMPARE(IsMouseIn(*app, "other"), 1);
        QCOMPARE(GetMouseMessages(*app, "other"), std::string("5:6:0:0:0"));
        // The other view lies inside the window's view, which sees no moves over it.
        QCOMPARE(IsMouseIn(*app, "Main"), 1);
        QCOMPARE(GetMouseMessages(*app, "Main"), std::string("30:40:0:0:0"));
        // x = -5 is left of the window's view and so outside both views, which must both report
        // the mouse gone.
        QTest::mouseMove(view, QPoint(-5, 50));
        QCOMPARE(IsMouseIn(*app, "Main"), 0);
        QCOMPARE(IsMouseIn(*app, "other"), 0);
    }

    // typed is the text the key event carries, and text is what the poll must give: the typed
    // character for a letter, a name for other keys, with the modifiers' names in front.
    void keys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("a letter") << Qt::Key_A << Qt::KeyboardModifiers() << "a" << "a";
        QTest::newRow("shift and a letter types it") << Qt::Key_A << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A" << "A";
        QTest::newRow("shift and left") << Qt::Key_Left << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << "shift-left";
        QTest::newRow("control and F5") << Qt::Key_F5 << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << "ctrl-f5";
        // The flags are combined in another order than the names come out in, which is fixed:
        // ctrl, command, option, shift.
        QTest::newRow("every modifier in order")
            << Qt::Key_Home << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier)
            << "" << "ctrl-command-option-shift-home";
        // Enter, escape and delete carry a control character as their text, yet the poll must give
        // their names.
        QTest::newRow("enter") << Qt::Key_Return << Qt::KeyboardModifiers() << "\r" << "enter";
        QTest::newRow("escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << "\x1b" << "esc";
        QTest::newRow("delete") << Qt::Key_Delete << Qt::KeyboardModifiers() << "\x7f" << "del";
        QTest::newRow("F12") << Qt::Key_F12 << Qt::KeyboardModifiers() << "" << "f12";
        QTest::newRow("pause") << Qt::Key_Pause << Qt::KeyboardModifiers() << "" << "pause";
        QTest::newRow("a letter beyond ASCII") << Qt::Key_Eacute << Qt::KeyboardModifiers() << "\u00e9" << "\u00e9";
    }
    void keys() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        // Built by hand and not with QTest::keyPress, so that the event has exactly the row's text
        // and modifiers.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
        QApplication::sendEvent(view, &press);
        QCOMPARE(QString::fromStdString(KeyboardMessages(*app, "Main")), text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
        QApplication::sendEvent(view, &release);
        QCOMPARE(KeyboardMessages(*app, "Main"), std::string());
    }

    void held_key_outlasts_its_repeats_and_modifiers() {
        QTest::keyPress(view, Qt::Key_Up);
        // The last argument marks the release as an auto-repeat, which a held key produces while
        // it is still down; it must not end the key.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(view, &repeat);
        QTest::keyPress(view, Qt::Key_Shift);
        QTest::keyRelease(view, Qt::Key_Shift);
        QCOMPARE(KeyboardMessages(*app, "Main"), std::string("up"));
    }

    // Tab and Backtab would normally move the focus to another widget, so each press checks both
    // the text and that the focus has stayed.
    void tab_stays_with_the_view() {
        QTest::keyPress(view, Qt::Key_Tab);
        QCOMPARE(KeyboardMessages(*app, "Main"), std::string("tab"));
        QCOMPARE(window_of_main()->focusWidget(), view);
        QTest::keyRelease(view, Qt::Key_Tab);
        // Qt reports shift with Tab as a key of its own, Backtab; the program still reads
        // "shift-tab".
        QTest::keyPress(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(KeyboardMessages(*app, "Main"), std::string("shift-tab"));
        QCOMPARE(window_of_main()->focusWidget(), view);
    }

    // The window's view has the keys when the window opens; a click gives them to another view.
    void only_the_view_with_the_focus_has_keys() {
        // Sent straight to the view, past the focus, so an empty text shows that the view's focus
        // decides and not the arrival of the event.
        QTest::keyPress(other, Qt::Key_Down);
        QCOMPARE(KeyboardMessages(*app, "other"), std::string());
        QTest::keyRelease(other, Qt::Key_Down);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window_of_main()->focusWidget(), other);
        QTest::keyPress(other, Qt::Key_Down);
        QCOMPARE(KeyboardMessages(*app, "other"), std::string("down"));
        // Down is still held here; losing the focus alone must empty the other view's text.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(KeyboardMessages(*app, "other"), std::string());
    }

    void polling_an_unknown_view_stops() {
        // The unary plus turns each lambda into a plain function pointer; the lambdas' own types
        // differ, and the list needs one common type.
        for (auto poll : {+[](VekInterface& a) { GetMouseMessages(a, "nothing"); },
                          +[](VekInterface& a) { KeyboardMessages(a, "nothing"); },
                          +[](VekInterface& a) { IsMouseIn(a, "nothing"); }}) {
            try {
                poll(*app);
                // QFAIL records the failure and returns from the test function; it does not throw,
                // so the catch below never sees it.
                QFAIL("polling an unknown view went through");
            } catch (const GuiError& error) {
                QCOMPARE(QString(error.what()), QString("\"nothing\" is not of type VIEW"));
            }
        }
    }

private:
    // The window's focusWidget names the child that has its focus even while the window is not the
    // active one, so the tests need not activate it.
    QWidget* window_of_main() const { return view->window(); }

    std::unique_ptr<VekInterface> app;
    // Both are looked up anew in init and are valid only as long as app lives.
    VekView* view = nullptr;
    VekView* other = nullptr;
};

// The class is declared in a source file, so its generated moc code has to be included below it.
QTEST_MAIN(InputTest)
#include "input_test.moc"
