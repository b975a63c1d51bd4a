// Menu bars, submenus and popup menus on the offscreen platform: items chosen by mouse and by
// shortcut, what they queue for message$, radio mode, marks and enabling, and the popup's answer.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/menus/menu_operations.h"
#include "gui/menus/menu_shortcut.h"
#include "gui/menus/popup_menu_operations.h"
#include "gui/text/text_operations.h"
#include "gui/text/vek_text.h"
#include "gui/windows/view_operations.h"
#include "gui_fixture.h"

namespace {

// Separators read as "--", so a whole menu can be compared as one list. An ordinary item whose
// text is "--" reads the same, which is why popup_items also asks isSeparator.
QStringList labels(const QWidget* menu) {
    QStringList shown;
    for (QAction* item : menu->actions()) shown << (item->isSeparator() ? QString("--") : item->text());
    return shown;
}

// The first match wins, and an unknown label gives nullptr. head and choose_by_mouse use the
// result at once, so the labels given to them must exist.
QAction* item_of(const QWidget* menu, const QString& label) {
    for (QAction* item : menu->actions())
        if (item->text() == label) return item;
    return nullptr;
}

// Opens the head's menu by clicking it in the bar, and clicks the item.
void choose_by_mouse(QMenuBar* bar, const QString& head, const QString& label) {
    QAction* head_item = item_of(bar, head);
    // A real click at the centre of the head's area in the bar, so that opening the menu goes
    // through the bar's own mouse handling.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(head_item).center());
    QMenu* menu = head_item->menu();
    // A failed QVERIFY returns from this helper only: it keeps the second click off a hidden menu,
    // while the calling test goes on, already marked as failed.
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item_of(menu, label)).center());
}

// Runs the keys in the popup menu that the next operation opens.
void answer_popup(QList<Qt::Key> keys) {
    // The timer fires once an event loop runs, and PopUpMenu comes back only with an answer, so
    // this must be called before it. The keys are captured by value because the argument is gone
    // by the time they are used.
    QTimer::singleShot(0, [keys] {
        QWidget* popup = QApplication::activePopupWidget();
        // With no popup open the keys are dropped, and the caller's own comparison has to show the
        // failure.
        if (!popup) return;
        for (Qt::Key key : keys) QTest::keyClick(popup, key);
    });
}

}  // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so every run
// starts with a newly opened fixture. It runs as tests only private slots that return void and
// take no arguments, so bar and head can stand among them as helpers. A slot ending in _data fills
// the table for the test of the same name.
class MenusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { gui.open(); }
    void cleanup() { gui.close(); }

    // Looked up afresh on each call, because the bar does not exist until a first menu is made;
    // before that the result is null.
    QMenuBar* bar() const { return gui.window->findChild<QMenuBar*>("menubar"); }
    // Needs both the bar and the head to exist, as neither pointer is checked.
    QMenu* head(const char* label) const { return item_of(bar(), label)->menu(); }

    void heads_and_items_in_order_of_first_use() {
        CreateMenu(*gui.app, "File", "Open", "", "Main");
        CreateMenu(*gui.app, "Edit", "Cut", "x", "Main");
        CreateMenu(*gui.app, "File", "--", "", "Main");
        CreateMenu(*gui.app, "File", "Quit", "q", "Main");
        CreateMenu(*gui.app, "Édition", "Copier", "", "Main");
        QCOMPARE(labels(bar()), QStringList({"File", "Edit", QString::fromUtf8("Édition")}));
        // "Edit" was made between File's items, yet the later calls still add to the existing File
        // menu, after "Open".
        QCOMPARE(labels(head("File")), QStringList({"Open", "--", "Quit"}));
        QCOMPARE(bar()->geometry(), QRect(0, 0, 300, bar()->sizeHint().height()));
        // The answer is the bar's last pixel row rather than its height: a bar 22 pixels high
        // gives 21.
        QCOMPARE(MenuHeight(*gui.app), bar()->height() - 1);
        // Guards against a bar without real height, which would still satisfy the comparison
        // above.
        QVERIFY(MenuHeight(*gui.app) > 10);
        // Sizes are given as last coordinates, so 399 makes the window 400 wide, and the bar has
        // to follow the new width.
        WindowSet(*gui.app, "ResizeTo", 399, 249, "Main");
        QCOMPARE(bar()->geometry(), QRect(0, 0, 400, bar()->sizeHint().height()));
    }

    void choosing_by_mouse_queues_the_path() {
        CreateMenu(*gui.app, "File", "Open", "", "Main");
        SubMenu(*gui.app, "File", "Recent", "notes.txt", "", "Main");
        choose_by_mouse(bar(), "File", "Open");
        QCOMPARE(gui.messages(), "Main:File:Open|");
        // A view inside the window gets a menu bar of its own, and the queued path starts with
        // that view's name instead of "Main".
        View(*gui.app, {0, 50, 199, 149}, "inner", "Main");
        CreateMenu(*gui.app, "Tools", "Sort", "", "inner");
        choose_by_mouse(gui.widget("inner")->findChild<QMenuBar*>("menubar"), "Tools", "Sort");
        // Only the new path is expected, since the earlier call to messages already took the first
        // one out of the queue.
        QCOMPARE(gui.messages(), "inner:Tools:Sort|");
        // Triggered without opening any menu; the path then holds the submenu as well as the head.
        item_of(item_of(head("File"), "Recent")->menu(), "notes.txt")->trigger();
        QCOMPARE(gui.messages(), "Main:File:Recent:notes.txt|");
    }

    void shortcut_words_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("keys");
        // Ctrl is part of every shortcut that has a key, without being written.
        QTest::newRow("a letter") << "x" << QKeySequence(Qt::CTRL | Qt::Key_X);
        // The last character is the key even when it is also a modifier letter, so "S" alone gives
        // Ctrl+S without Shift.
        QTest::newRow("one capital is the key alone") << "S" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("s adds Shift") << "sX" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X);
        QTest::newRow("c adds Meta, the last o is the key") << "co" << QKeySequence(Qt::CTRL | Qt::META | Qt::Key_O);
        QTest::newRow("o adds Alt, in any case") << "Op" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P);
        QTest::newRow("all three") << "SCO+" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::META | Qt::ALT | Qt::Key_Plus);
        // The x before the key is no modifier letter and is passed over, which leaves Ctrl+Y.
        QTest::newRow("other letters add nothing") << "xy" << QKeySequence(Qt::CTRL | Qt::Key_Y);
        // No text gives an empty sequence, not Ctrl alone.
        QTest::newRow("none") << "" << QKeySequence();
    }
    void shortcut_words() {
        QFETCH(QString, text);
        QFETCH(QKeySequence, keys);
        QCOMPARE(parse_shortcut(text.toStdString()), keys);
    }

    void choosing_by_shortcut() {
        CreateMenu(*gui.app, "File", "Open", "o", "Main");
        // Read as s for Shift and then S as the key, which gives Ctrl+Shift+S, apart from the
        // plain Ctrl+O and Ctrl+P beside it.
        CreateMenu(*gui.app, "File", "Save as", "sS", "Main");
        SubMenu(*gui.app, "File", "Export", "PDF", "p", "Main");
        gui.window->activateWindow();
        // Qt delivers shortcuts only in an active window, so the keys must wait until activation
        // is complete.
        QVERIFY(QTest::qWaitForWindowActive(gui.window));
        QTest::keyClick(gui.window, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(gui.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(gui.window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(gui.messages(), "Main:File:Open|Main:File:Save as|Main:File:Export:PDF|");
        // A disabled item's shortcut queues nothing, and enabling it brings the same shortcut
        // back. The option word is accepted with or without a capital.
        Menu3(*gui.app, "File", "Open", "Disable", "Main");
        QTest::keyClick(gui.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(gui.messages(), "");
        Menu3(*gui.app, "File", "Open", "enable", "Main");
        QTest::keyClick(gui.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(gui.messages(), "Main:File:Open|");
    }

    void submenus() {
        CreateMenu(*gui.app, "File", "New", "", "Main");
        CreateMenu(*gui.app, "File", "Recent", "", "Main");
        CreateMenu(*gui.app, "File", "Quit", "", "Main");
        // A plain item becomes a submenu in its place.
        SubMenu(*gui.app, "File", "Recent", "a.txt", "", "Main");
        SubMenu(*gui.app, "File", "Recent", "--", "", "Main");
        SubMenu(*gui.app, "File", "Recent", "b.txt", "", "Main");
        // "Recent" is still second, so turning it into a submenu neither moved it nor added a
        // second entry.
        QCOMPARE(labels(head("File")), QStringList({"New", "Recent", "Quit"}));
        QMenu* recent = item_of(head("File"), "Recent")->menu();
        QVERIFY(recent);
        QCOMPARE(labels(recent), QStringList({"a.txt", "--", "b.txt"}));
        // Made with its head when neither is there; a separator's submenu is nothing at all.
        SubMenu(*gui.app, "View", "Zoom", "In", "", "Main");
        // "nothing" names no view here, yet the call does not fail: the separator ends the
        // operation before the view matters.
        SubMenu(*gui.app, "View", "--", "Out", "", "nothing");
        QCOMPARE(labels(bar()), QStringList({"File", "View"}));
        QCOMPARE(labels(item_of(head("View"), "Zoom")->menu()), QStringList({"In"}));
    }

    void radio_mode_keeps_one_mark() {
        CreateMenu(*gui.app, "Size", "Small", "", "Main");
        CreateMenu(*gui.app, "Size", "Large", "", "Main");
        // With a number in place of an item, the call sets the head's radio mode: 1 turns it on, 0
        // off. "Huge", added afterwards, must obey it too.
        Menu(*gui.app, "Size", 1, "Main");
        CreateMenu(*gui.app, "Size", "Huge", "", "Main");
        QMenu* size = head("Size");
        choose_by_mouse(bar(), "Size", "Large");
        QVERIFY(item_of(size, "Large")->isChecked());
        item_of(size, "Huge")->trigger();
        QVERIFY(item_of(size, "Huge")->isChecked());
        QVERIFY(!item_of(size, "Large")->isChecked());
        // Setting a mark by operation also moves the single mark in radio mode. It queues no
        // message, so only the two chosen items appear below.
        Menu3(*gui.app, "Size", "Small", "mark", "Main");
        QVERIFY(!item_of(size, "Huge")->isChecked());
        QCOMPARE(gui.messages(), "Main:Size:Large|Main:Size:Huge|");
        // Out of radio mode the mark stays, and choosing an item marks nothing.
        Menu(*gui.app, "Size", 0, "Main");
        item_of(size, "Large")->trigger();
        QVERIFY(item_of(size, "Small")->isChecked());
        QVERIFY(!item_of(size, "Large")->isChecked());
        SubMenu(*gui.app, "Size", "Other", "Tiny", "", "Main");
        SubMenu(*gui.app, "Size", "Other", "Giant", "", "Main");
        // The number picks the overload that sets the submenu's own radio mode, separate from that
        // of "Size", which is off by now.
        SubMenu(*gui.app, "Size", "Other", 1, "Main");
        QMenu* other = item_of(size, "Other")->menu();
        item_of(other, "Giant")->trigger();
        QVERIFY(item_of(other, "Giant")->isChecked());
    }

    void marks_and_enabling() {
        CreateMenu(*gui.app, "View", "Grid", "", "Main");
        SubMenu(*gui.app, "View", "Zoom", "Fit", "", "Main");
        QAction* grid = item_of(head("View"), "Grid");
        Menu3(*gui.app, "View", "Grid", "Mark", "Main");
        QVERIFY(grid->isChecked());
        // A checkable QAction flips its mark when triggered, so the mark has to be kept against
        // Qt's default here.
        grid->trigger();
        QVERIFY(grid->isChecked());
        Menu3(*gui.app, "View", "Grid", "plain", "Main");
        QVERIFY(!grid->isChecked());
        // "plain" takes away the ability to be checked as well as the mark.
        QVERIFY(!grid->isCheckable());
        // Each later word wins: "enable" comes after "disable".
        Menu3(*gui.app, "View", "Grid", "disable, then enable", "Main");
        QVERIFY(grid->isEnabled());
        QAction* fit = item_of(item_of(head("View"), "Zoom")->menu(), "Fit");
        SubMenu3(*gui.app, "View", "Zoom", "Fit", "disable", "Main");
        QVERIFY(!fit->isEnabled());
        SubMenu3(*gui.app, "View", "Zoom", "Fit", "mark", "Main");
        QVERIFY(fit->isChecked());
        // Heads and items that are not there are no error.
        Menu3(*gui.app, "Nothing", "Grid", "mark", "Main");
        SubMenu3(*gui.app, "View", "Zoom", "Nothing", "mark", "Main");
        Menu(*gui.app, "Nothing", 1, "Main");
    }

    void no_menu_bar_no_change() {
        Menu(*gui.app, "File", 1, "Main");
        SubMenu(*gui.app, "File", "Recent", 1, "Main");
        Menu3(*gui.app, "File", "Open", "mark", "Main");
        // Setting modes or marks must not create a bar as a side effect.
        QVERIFY(!bar());
        // This fits the last-row rule: no bar counts as height 0, and 0 - 1 is -1.
        QCOMPARE(MenuHeight(*gui.app), -1);
    }

    // The number in each row is an index into the operations array in failures, so rows and
    // lambdas must keep the same order.
    void failures_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("menu in no view") << 0 << "\"nowhere\" is not of type VIEW";
        QTest::newRow("submenu in no view") << 1 << "\"nowhere\" is not of type VIEW";
        QTest::newRow("radio mode in no view") << 2 << "\"nowhere\" is not of type VIEW";
        QTest::newRow("item option in no view") << 3 << "\"nowhere\" is not of type VIEW";
        // The view is missing here too, but the option is checked first, so its message is the one
        // reported.
        QTest::newRow("no item option in no view") << 4 << "Unknown option";
        QTest::newRow("remove is no item option") << 5 << "Unknown option";
        // File has no submenu "Recent" at this point. A missing item would pass silently, but an
        // unknown option still fails.
        QTest::newRow("no submenu item option") << 6 << "Unknown option";
        QTest::newRow("menu in a control") << 7 << "\"menubar\" is not of type VIEW";
        QTest::newRow("popup in no view") << 8 << "\"nowhere\" is not of type VIEW";
    }
    void failures() {
        QFETCH(int, operation);
        QFETCH(QString, message);
        VekInterface& app = *gui.app;
        // This also creates the bar, so "menubar" in the data names a real control that is not a
        // view.
        CreateMenu(app, "File", "Open", "", "Main");
        const std::function<void()> operations[] = {
            [&] { CreateMenu(app, "File", "Open", "", "nowhere"); },
            [&] { SubMenu(app, "File", "Recent", "a", "", "nowhere"); },
            [&] { SubMenu(app, "File", "Recent", 1, "nowhere"); },
            [&] { Menu3(app, "File", "Open", "disable", "nowhere"); },
            [&] { Menu3(app, "File", "Open", "hide", "nowhere"); },
            [&] { Menu3(app, "File", "Open", "remove", "Main"); },
            [&] { SubMenu3(app, "File", "Recent", "a", "bold", "Main"); },
            [&] { CreateMenu(app, "File", "Open", "", "menubar"); },
            [&] { PopUpMenu(app, 0, 0, "a|b", "nowhere"); },
        };
        QCOMPARE(failure_of(operations[operation]), message);
    }

    void popup_items_data() {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("items and a separator") << "Cut|Copy|--|Paste" << QStringList({"Cut", "Copy", "--", "Paste"});
        // The text after the last bar counts even when empty, so "Cut|" makes two items.
        QTest::newRow("a last empty item") << "Cut|" << QStringList({"Cut", ""});
        // "--" makes a separator only when something follows it; in last place it stays an item.
        QTest::newRow("a last -- is an item") << "Cut|--" << QStringList({"Cut", "--"});
        QTest::newRow("one item") << "Cut" << QStringList({"Cut"});
    }
    void popup_items() {
        QFETCH(QString, items);
        QFETCH(QStringList, shown);
        QStringList seen;
        bool separator_last = false;
        // Capturing by reference works because PopUpMenu does not return until the popup is
        // answered, so the locals are still alive when this runs.
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup) return;
            seen = labels(popup);
            separator_last = popup->actions().last()->isSeparator();
            // Escape ends the popup without a choice, which lets PopUpMenu return, with an empty
            // answer.
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        QCOMPARE(PopUpMenu(*gui.app, 20, 30, items.toStdString(), "Main"), "");
        // If no popup had opened, seen would still be empty and the comparison would fail.
        QCOMPARE(seen, shown);
        QVERIFY(!separator_last);
    }

    void popup_returns_the_choice() {
        // Nothing is highlighted at first: the first Down reaches "Cut", the second "Copy".
        answer_popup({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
        QCOMPARE(PopUpMenu(*gui.app, 20, 30, "Cut|Copy|Grüße", "Main"), "Copy");
        // Up with nothing highlighted goes to the last item, whose text must also come back intact
        // as UTF-8.
        answer_popup({Qt::Key_Up, Qt::Key_Return});
        QCOMPARE(PopUpMenu(*gui.app, 20, 30, "Cut|Copy|Grüße", "Main"), "Grüße");
        // A popup's choice is only the return value and never enters the message queue.
        QCOMPARE(gui.messages(), "");
        QVERIFY(!gui.window->findChild<QMenu*>("VekPopup"));
    }

    // Once a menu is used, the focus is back in the editor that had it, and typing goes on there.
    void focus_returns_after_a_menu_data() {
        // An index into the uses array in the test below, so the two must keep the same order.
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("queued");
        QTest::newRow("an item chosen with the mouse") << 0 << "Main:Edit:Mark|";
        QTest::newRow("a submenu's item chosen with the mouse") << 1 << "Main:Edit:Insert:Date|";
        QTest::newRow("a menu dismissed with Escape") << 2 << "";
        QTest::newRow("a popup's item chosen") << 3 << "";
        QTest::newRow("a popup dismissed with Escape") << 4 << "";
    }
    void focus_returns_after_a_menu() {
        QFETCH(int, use);
        QFETCH(QString, queued);
        CreateMenu(*gui.app, "Edit", "Mark", "", "Main");
        SubMenu(*gui.app, "Edit", "Insert", "Date", "", "Main");
        TextEdit(*gui.app, {10, 40, 289, 189}, "ed", 0, "Main");
        QVERIFY(gui.activate());
        QWidget* editor = find_editor(*gui.app, "ed");
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(10, 10));
        // The keys go to whichever widget really has the focus, so the test would notice if the
        // click had not given it to the editor.
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        const std::function<void()> uses[] = {
            [&] { choose_by_mouse(bar(), "Edit", "Mark"); },
            [&] {
                choose_by_mouse(bar(), "Edit", "Insert");
                QMenu* submenu = item_of(head("Edit"), "Insert")->menu();
                // The submenu may open a moment after the click, so this waits instead of checking
                // once.
                QTRY_VERIFY(submenu->isVisible());
                QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(item_of(submenu, "Date")).center());
            },
            [&] {
                QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->actionGeometry(item_of(bar(), "Edit")).center());
                QTest::keyClick(head("Edit"), Qt::Key_Escape);
            },
            [&] {
                answer_popup({Qt::Key_Down, Qt::Key_Return});
                QCOMPARE(PopUpMenu(*gui.app, 20, 30, "Cut|Copy", "Main"), "Cut");
            },
            [&] {
                answer_popup({Qt::Key_Escape});
                QCOMPARE(PopUpMenu(*gui.app, 20, 30, "Cut|Copy", "Main"), "");
            },
        };
        uses[use]();
        QCOMPARE(QString::fromStdString(gui.messages()), queued);
        QVERIFY(!QApplication::activePopupWidget());
        // An active head left in the bar would mean that the bar still holds the keyboard.
        QVERIFY(!bar()->activeAction());
        // Focus may come back only after further events, hence the retrying comparison.
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QTest::keyClicks(QApplication::focusWidget(), "cd");
        // The full text shows that the cursor kept its place as well: had it gone to the start,
        // the result would be "cdab".
        QCOMPARE(TextGet(*gui.app, "ed"), "abcd");
    }

private:
    // One fixture object serves all tests; init and cleanup open and close it around each.
    GuiFixture gui;
};

// Supplies main with a QApplication. The moc file is included because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_MAIN(MenusTest)
#include "menus_test.moc"
