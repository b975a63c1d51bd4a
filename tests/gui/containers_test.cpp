// Box, tab, split and stack views and scroll bars on the offscreen platform: the views they make
// and register, what the user's clicks and drags change, what the program reads back, and what
// removing pages and views takes out of the registry.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

#include "gui/containers/box_frame.h"
#include "gui/containers/containers_operations.h"
#include "gui/controls/button_operations.h"
#include "gui/controls/option_operations.h"
#include "gui/controls/text_control_operations.h"
#include "gui/drawing/drawing_operations.h"
#include "gui/lists/list_box_operations.h"
#include "gui/text/text_operations.h"
#include "gui/text/vek_text.h"
#include "gui/windows/view_operations.h"
#include "gui_test_support.h"

class ContainersTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row, so both pointers are
    // taken afresh from the window that was just opened.
    void init() {
        gui.open();
        app = gui.app.get();
        main = gui.main_view;
    }
    void cleanup() { gui.close(); }

    void box_view_holds_its_inner_view_inside_the_border() {
        BoxView(*app, {100, 100, 300, 300}, "box", "", 2, "Main");
        auto* box = main->findChild<BoxFrame*>("bbox");
        QVERIFY(box);
        VekView* inner = app->find_view("box");
        QCOMPARE(inner->parentWidget(), box);
        QCOMPARE(inner->geometry(), QRect(QPoint(5, 10), QPoint(195, 195)));
    }

    // As the user sees a box with a label: the label stands in the border's top line, the inner
    // view (painted black all over) lies inside the border and below the label, and nothing
    // covers the border or the label.
    void box_label_stands_in_the_top_line_above_the_inner_view_data() {
        QTest::addColumn<int>("border");
        QTest::newRow("plain") << 1;
        QTest::newRow("fancy") << 2;
    }
    void box_label_stands_in_the_top_line_above_the_inner_view() {
        QFETCH(int, border);
        BoxView(*app, {10, 10, 209, 149}, "box", "Highlight colour", border, "Main");
        auto* box = main->findChild<BoxFrame*>("bbox");
        QCOMPARE(box->label(), QString("Highlight colour"));
        DrawRect(*app, {0, 0, 500, 500}, "box");
        QImage image = box->grab().toImage();
        QColor background = box->palette().color(QPalette::Window);
        QRect inner = app->find_view("box")->geometry();
        QRect label = box->findChild<QLabel*>()->geometry();
        int line = label.center().y();
        QVERIFY(line > 0 && line < inner.top());
        QVERIFY(inner.left() > 1 && inner.right() < image.width() - 2 && inner.bottom() < image.height() - 2);
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) QCOMPARE(image.pixelColor(x, y), QColor(Qt::black));
        // The top line runs right of the label, at the label's middle; the label's text is drawn
        // across that line, in the label's colour, not the border's.
        auto drawn = [&](int x, int y) { return image.pixelColor(x, y) != background || image.pixelColor(x, y + 1) != background; };
        QVERIFY(drawn(image.width() - 10, line));
        QVERIFY(drawn(2, line));
        QVERIFY(!drawn(image.width() - 10, line + 3));
        int text_pixels = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x) text_pixels += qGray(image.pixel(x, y)) < 100;
        QVERIFY(text_pixels > 20);
    }

    // The border as drawn on the left and at the bottom: no border shows the box's background there.
    void box_borders_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("plain") << 1 << true;
        QTest::newRow("fancy") << 2 << true;
        // Only the presence of a line is checked, so this row and "fancy" would also pass with a
        // plain border.
        QTest::newRow("any other number is fancy") << -3 << true;
    }
    void box_borders() {
        QFETCH(int, border);
        QFETCH(bool, drawn);
        BoxView(*app, {10, 10, 110, 110}, "box", "Label", border, "Main");
        auto* box = main->findChild<BoxFrame*>("bbox");
        QImage image = box->grab().toImage();
        QColor background = box->palette().color(QPalette::Window);
        // A style may draw its line a pixel inside the edge.
        auto line_at = [&](QPoint edge, QPoint inward) {
            // Two pixels are looked at, the edge and its neighbour: one that differs is enough for
            // a line, and both must match the background for none.
            return image.pixelColor(edge) != background || image.pixelColor(edge + inward) != background;
        };
        // For the box of 101 by 101 pixels this compares (0, 50) and (1, 50), and the next check
        // (50, 100) and (50, 99).
        QCOMPARE(line_at(QPoint(0, image.height() / 2), QPoint(1, 0)), drawn);
        QCOMPARE(line_at(QPoint(image.width() / 2, image.height() - 1), QPoint(0, -1)), drawn);
    }

    void removing_a_box_views_inner_view_removes_the_box() {
        BoxView(*app, {10, 10, 200, 200}, "box", "", 1, "Main");
        View(*app, {0, 0, 20, 20}, "inside", "box");
        WindowClear(*app, "box");
        // No events are processed after WindowClear, so the frame has to leave its parent at once
        // and not by a deferred deletion.
        QVERIFY(!main->findChild<BoxFrame*>("bbox"));
        QVERIFY(!registered(*app, "box"));
        QVERIFY(!registered(*app, "inside"));
        // Making a view with the same id shows that the name is free again.
        View(*app, {0, 0, 20, 20}, "box", "Main");
        QVERIFY(registered(*app, "box"));
    }

    void tab_pages_are_numbered_and_chosen() {
        Tab(*app, {10, 10, 310, 210}, "tabs", "unused", "Main");
        auto* tabs = main->findChild<QTabWidget*>("tabs");
        QCOMPARE(TabViewGet(*app, "tabs"), 1);
        for (const char* label : {"One", "Two", "Three"}) TabAdd(*app, "tabs", label);
        QCOMPARE(tabs->tabText(2), QString("Three"));
        for (const char* page : {"tabs1", "tabs2", "tabs3"}) QCOMPARE(app->find_view(page)->parentWidget()->parentWidget(), tabs);
        QCOMPARE(tabs->currentWidget(), app->find_view("tabs1"));
        TabSet(*app, "tabs", 2);
        QCOMPARE(TabViewGet(*app, "tabs"), 2);
        QVERIFY(app->find_view("tabs2")->isVisible());
        QVERIFY(!app->find_view("tabs1")->isVisible());
        for (int beyond : {9, 0, -1}) {
            TabSet(*app, "tabs", beyond);
            QCOMPARE(TabViewGet(*app, "tabs"), 2);
        }
        // A page's label is its tab's text, and the tab stays where it is.
        SetOption(*app, "tabs3", "label", "Renamed");
        QCOMPARE(tabs->tabText(2), QString("Renamed"));
        QCOMPARE(tabs->indexOf(app->find_view("tabs3")), 2);
        QCOMPARE(TabViewGet(*app, "tabs"), 2);
    }

    // A view made in a page that is not shown keeps its place when the page is shown first.
    void hidden_pages_have_their_size() {
        Tab(*app, {10, 10, 310, 210}, "tabs", "", "Main");
        TabAdd(*app, "tabs", "One");
        TabAdd(*app, "tabs", "Two");
        View(*app, {10, 10, 49, 29}, "later", "tabs2");
        TabSet(*app, "tabs", 2);
        // Were the hidden page given its size only when first shown, that change of size could
        // move or stretch the view already made in it.
        QCOMPARE(app->find_view("tabs2")->size(), app->find_view("tabs1")->size());
        QCOMPARE(app->find_view("later")->geometry(), QRect(QPoint(10, 10), QPoint(49, 29)));
    }

    // Tabs are 100 pixels wide: a click at x = 150 of the tab row is on the second tab.
    void a_click_on_a_tab_shows_its_page() {
        Tab(*app, {10, 10, 310, 210}, "tabs", "", "Main");
        // The first label is longer than the others to show that the width of a tab does not
        // follow its text.
        for (const char* label : {"A rather long first label", "B", "C"}) TabAdd(*app, "tabs", label);
        auto* tabs = main->findChild<QTabWidget*>("tabs");
        QTabBar* bar = tabs->tabBar();
        QCOMPARE(bar->tabRect(1).width(), 100);
        // The point is given in the tab widget's coordinates and mapped to the bar. With tabs of
        // 100 pixels, x from 100 to 199 is the second one.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(tabs, QPoint(150, bar->height() / 2)));
        QCOMPARE(TabViewGet(*app, "tabs"), 2);
        QVERIFY(app->find_view("tabs2")->isVisible());
        // Changing the page by a click queues nothing for the program, which has to ask with
        // TabViewGet.
        QCOMPARE(app->GetMessageString(), std::string());
    }

    // Ctrl+Tab shows the next page and Ctrl+Shift+Tab the one before, wherever in the tab view
    // the focus is: in a control on a page, on the tabs after a click, or where the program put it.
    void ctrl_tab_turns_the_pages_data() {
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("shown");
        QTest::newRow("a text control on a page") << 0 << 1;
        QTest::newRow("the text editor on a page") << 1 << 1;
        QTest::newRow("a drawing view on a page") << 2 << 1;
        QTest::newRow("the tabs, after a click on one") << 3 << 2;
        QTest::newRow("the tab view, given by the program") << 4 << 1;
    }
    void ctrl_tab_turns_the_pages() {
        QFETCH(int, focus);
        QFETCH(int, shown);
        QTabBar* bar = three_tabs();
        CreateTextControl(*app, {10, 10, 200, 30}, "name", "Name:", "", "tabs1");
        TextEdit(*app, {10, 40, 200, 100}, "notes", 0, "tabs1");
        View(*app, {210, 10, 280, 100}, "canvas", "tabs1");
        QVERIFY(gui.activate());
        const std::function<void()> give_focus[] = {
            [&] { SetOption(*app, "name", "focus", 1); },
            [&] { QTest::mouseClick(find_editor(*app, "notes"), Qt::LeftButton); },
            [&] { QTest::mouseClick(app->find_view("canvas"), Qt::LeftButton); },
            [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center()); },
            [&] { SetOption(*app, "tabs", "focus", 1); },
        };
        give_focus[focus]();
        QCOMPARE(TabViewGet(*app, "tabs"), shown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(TabViewGet(*app, "tabs"), shown + 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(TabViewGet(*app, "tabs"), shown);
        QCOMPARE(find_editor(*app, "notes")->toPlainText(), QString());
    }

    // With the focus on the tabs, the arrows move a mark from tab to tab, round at the ends, and
    // Enter or space shows the marked tab's page; the mark is a line under the tab's label.
    void arrows_mark_a_tab_and_enter_shows_it_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << QList<int>{} << 1 << 1;
        QTest::newRow("right marks the next") << QList<int>{Qt::Key_Right} << 2 << 1;
        QTest::newRow("up marks the next") << QList<int>{Qt::Key_Up} << 2 << 1;
        QTest::newRow("left from the first marks the last") << QList<int>{Qt::Key_Left} << 3 << 1;
        QTest::newRow("down marks the one before") << QList<int>{Qt::Key_Down} << 3 << 1;
        QTest::newRow("right from the last marks the first")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 1 << 1;
        QTest::newRow("Enter shows the marked") << QList<int>{Qt::Key_Right, Qt::Key_Return} << 2 << 2;
        QTest::newRow("space shows the marked") << QList<int>{Qt::Key_Left, Qt::Key_Space} << 3 << 3;
    }
    void arrows_mark_a_tab_and_enter_shows_it() {
        QFETCH(QList<int>, keys);
        QFETCH(int, marked);
        QFETCH(int, shown);
        QTabBar* bar = three_tabs();
        QVERIFY(gui.activate());
        SetOption(*app, "tabs", "focus", 1);
        for (int key : keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(marked_tab(bar), marked);
        QCOMPARE(TabViewGet(*app, "tabs"), shown);
    }

    // A click on another tab shows it and takes the mark away; so does the focus going elsewhere.
    void clicks_and_leaving_take_the_mark_away() {
        QTabBar* bar = three_tabs();
        CreateButton(*app, {10, 10, 100, 30}, "OK", "OK", "tabs1");
        QVERIFY(gui.activate());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(marked_tab(bar), 1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(TabViewGet(*app, "tabs"), 3);
        QCOMPARE(marked_tab(bar), 0);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(marked_tab(bar), 1);
        TabSet(*app, "tabs", 1);
        SetOption(*app, "OK", "focus", 1);
        QCOMPARE(marked_tab(bar), 0);
    }

    void removing_a_tab_unregisters_its_page_and_what_is_in_it() {
        Tab(*app, {10, 10, 310, 210}, "tabs", "", "Main");
        for (const char* label : {"One", "Two", "Three"}) TabAdd(*app, "tabs", label);
        View(*app, {0, 0, 20, 20}, "on two", "tabs2");
        TabSet(*app, "tabs", 2);
        // The page removed is the one being shown, so another has to take its place.
        TabDel(*app, "tabs", 2);
        auto* tabs = main->findChild<QTabWidget*>("tabs");
        QCOMPARE(tabs->count(), 2);
        QVERIFY(!registered(*app, "tabs2"));
        QVERIFY(!registered(*app, "on two"));
        // The answer is 1, not 2, although a tab still stands in second place.
        QCOMPARE(TabViewGet(*app, "tabs"), 1);
        // A number without a tab is ignored, and the count stays as it was.
        TabDel(*app, "tabs", 7);
        QCOMPARE(tabs->count(), 2);
        // A new page never takes the name of a page that is still there.
        TabAdd(*app, "tabs", "Four");
        // The pages left are tabs1 and tabs3. A name made from the count would be 2 + 1, "tabs3",
        // which is taken, so the new page has to become "tabs4".
        QCOMPARE(tabs->widget(2), app->find_view("tabs4"));
        QCOMPARE(tabs->widget(1), app->find_view("tabs3"));
    }

    void removing_a_page_view_removes_its_tab() {
        Tab(*app, {10, 10, 310, 210}, "tabs", "", "Main");
        TabAdd(*app, "tabs", "One");
        TabAdd(*app, "tabs", "Two");
        // This takes the other way in: the page is cleared by its own id, not by TabDel, and its
        // tab must not stay behind empty.
        WindowClear(*app, "tabs1");
        auto* tabs = main->findChild<QTabWidget*>("tabs");
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QString("Two"));
        // The second page still answers to "tabs2" although its tab has moved to the first place.
        WindowClear(*app, "tabs2");
        QCOMPARE(tabs->count(), 0);
    }

    // A split view 400 wide with a vertical bar: part 1 from 0 to 199, the bar, part 2 from 210 to 400.
    void split_view_parts_and_bar() {
        SplitView(*app, {0, 0, 400, 200}, "split", 1, 1, "Main");
        VekView* first = app->find_view("split1");
        VekView* second = app->find_view("split2");
        QCOMPARE(first->geometry().left(), 0);
        QCOMPARE(second->geometry().left(), 210);
        // The view is 401 pixels wide: 200 for part 1, 10 for the bar and 191 for part 2, which
        // ends at 400.
        QCOMPARE(second->geometry().right(), 400);
        // The divider's place equals the width of part 1. Upper and lower case in the option make
        // no difference.
        QCOMPARE(SplitViewGet(*app, "split", "divider"), 200);
        // The fraction is cut off, not rounded: 120.7 gives 120, and part 2 starts at 120 + 10 =
        // 130.
        SplitView(*app, "split", "Divider", 120.7);
        QCOMPARE(SplitViewGet(*app, "split", "Divider"), 120);
        QCOMPARE(second->geometry().left(), 130);
        // New minimum sizes act at once: part 1 is 120 wide, less than its minimum of 150, so the
        // bar moves to 150.
        SplitView(*app, "split", "MinimumSizes", 150, 100);
        QCOMPARE(SplitViewGet(*app, "split", "Divider"), 150);
        SplitView(*app, "split", "Divider", 390);
        // The place asked for is limited by part 2: of 401 pixels, 10 go to the bar and 100 to the
        // minimum, which leaves 291.
        QCOMPARE(SplitViewGet(*app, "split", "Divider"), 401 - 10 - 100);
    }

    void horizontal_split_with_a_thin_bar() {
        SplitView(*app, {0, 0, 300, 200}, "split", 0, 0, "Main");
        auto* pane = main->findChild<QSplitter*>("split");
        // Qt names the direction in which the parts follow each other, so a horizontal bar belongs
        // to a vertical splitter.
        QCOMPARE(pane->orientation(), Qt::Vertical);
        QCOMPARE(pane->handleWidth(), 5);
        QCOMPARE(SplitViewGet(*app, "split", "Divider"), 90);
        // Part 2 begins right after the thin bar: 90 + 5 = 95.
        QCOMPARE(app->find_view("split2")->geometry().top(), 95);
    }

    void dragging_the_bar_moves_it() {
        SplitView(*app, {0, 0, 400, 200}, "split", 1, 1, "Main");
        auto* pane = main->findChild<QSplitter*>("split");
        // QSplitter hides the handle with index 0. The one between the two parts has index 1.
        QWidget* handle = pane->handle(1);
        // Positions are relative to the handle, so going from 5 to -45 moves it 50 pixels left,
        // from 200 to 150.
        drag(handle, QPoint(5, 50), QPoint(-45, 50));
        QCOMPARE(SplitViewGet(*app, "split", "Divider"), 150);
        QCOMPARE(app->GetMessageString(), std::string());
    }

    void stack_view_shows_one_layer() {
        StackViews(*app, {10, 10, 110, 110}, "stack", 3, "Main");
        QCOMPARE(StackViewGet(*app, "stack"), 1);
        // The form with a rectangle makes the layers, and this one with a number chooses the layer
        // shown, counting from 1.
        StackViews(*app, "stack", 3);
        QCOMPARE(StackViewGet(*app, "stack"), 3);
        QVERIFY(app->find_view("stack3")->isVisible());
        QVERIFY(!app->find_view("stack1")->isVisible());
        // A layer that has not been shown yet already has the full size.
        QCOMPARE(app->find_view("stack2")->geometry(), app->find_view("stack3")->geometry());
        for (int beyond : {4, 0}) {
            StackViews(*app, "stack", beyond);
            QCOMPARE(StackViewGet(*app, "stack"), 3);
        }
        // A removed layer leaves its place empty.
        WindowClear(*app, "stack2");
        // Layers are not renumbered as tabs are: 2 now means the empty place, so the layer shown
        // before is hidden and nothing replaces it.
        StackViews(*app, "stack", 2);
        QCOMPARE(StackViewGet(*app, "stack"), 2);
        QVERIFY(!app->find_view("stack3")->isVisible());
        StackViews(*app, "stack", 1);
        QVERIFY(app->find_view("stack1")->isVisible());
    }

    void scroll_bars_keep_the_views_place_and_scroll_it() {
        View(*app, {20, 20, 119, 99}, "content", "Main");
        // The place is noted before the bars are added, because afterwards the view has another
        // parent and its geometry is relative to that.
        QRect place = app->find_view("content")->geometry();
        Scrollbar(*app, "scroller", 3, "content");
        VekView* content = app->find_view("content");
        // The view's new parent takes over its old size, and the view's corner still lies at the
        // same point of the main view.
        QCOMPARE(QRect(content->mapTo(main, QPoint(0, 0)), content->parentWidget()->size()), place);
        ScrollbarSet(*app, "scroller", "Vertical Range", 0, 400);
        ScrollbarSet(*app, "scroller", "Vertical Position", 150);
        QCOMPARE(ScrollbarGet(*app, "scroller", "Vertical"), 150);
        // Scrolling moves the view itself inside its parent: position 150 puts its top at -150.
        QCOMPARE(content->geometry().top(), -150);
        // The range is added to the height the view had: 80 + 400 = 480.
        QCOMPARE(content->height(), place.height() + 400);
        // A position past the range stops at its end, so 900 becomes 400.
        ScrollbarSet(*app, "scroller", "vertical position", 900);
        QCOMPARE(ScrollbarGet(*app, "scroller", "vertical"), 400);
        // The two steps are the small and the large one. The large one, 30, is what the click
        // below uses.
        ScrollbarSet(*app, "scroller", "Horizontal Steps", 7, 30);
        ScrollbarSet(*app, "scroller", "Horizontal Range", 0, 50);
        // The user clicks beside the horizontal bar's thumb: one large step.
        QScrollBar* bar = nullptr;
        // Type 3 made a bar in each direction, so the orientation tells them apart.
        for (QScrollBar* candidate : main->findChildren<QScrollBar*>())
            if (candidate->orientation() == Qt::Horizontal) bar = candidate;
        QVERIFY(bar);
        // At position 0 the thumb is at the left end, so a point at four fifths of the width lies
        // beside it. One step of 30 stays within the range of 50.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 4 / 5, bar->height() / 2));
        QCOMPARE(ScrollbarGet(*app, "scroller", "Horizontal"), 30);
        QCOMPARE(content->geometry().left(), -30);
        QCOMPARE(app->GetMessageString(), std::string());
    }

    // The views inside that the containers name: the scroll_list around a list, tree or editor
    // made with scroll bars, whose bars the scroll bar statements read and set, and the tab view's
    // view container, which holds the pages.
    void named_inner_views() {
        CreateListBox(*app, {10, 10, 109, 59}, "lb", 1, "Main");
        for (int item = 1; item <= 30; ++item) ListboxAdd(*app, "lb", "item " + std::to_string(item));
        ListboxSelect(*app, "lb", 30);
        auto* list = main->findChild<QListWidget*>("lb");
        QVERIFY(ScrollbarGet(*app, "scroll_list", "Vertical") > 0);
        QCOMPARE(ScrollbarGet(*app, "scroll_list", "Vertical"), list->verticalScrollBar()->value());
        ScrollbarSet(*app, "scroll_list", "Vertical Position", 0);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(failure_of([&] { ScrollbarGet(*app, "scroll_list", "Horizontal"); }), QString("SCROLLBAR is not valid!"));
        SetOption(*app, "scroll_list", "focus", 1);
        QCOMPARE(gui.window->focusWidget(), list);
        Tab(*app, {120, 10, 290, 190}, "tabs", "", "Main");
        TabAdd(*app, "tabs", "One");
        QCOMPARE(app->find_view("tabs1")->parentWidget(), app->find_any("view container"));
        SetOption(*app, "view container", "anything", 255, 0, 0);
        QCOMPARE(app->find_any("view container")->palette().color(QPalette::Window), QColor(Qt::red));
    }

    // Scroll bars go only around a view that lies directly in a registered view: a list made
    // with scroll bars lies in its scroll_list, one without them directly in the window's view.
    void scroll_bars_around_lists_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("list without bars") << 0 << QString();
        QTest::newRow("list with a vertical bar") << 1 << QString("\"lb\" is not of type VIEW");
    }
    void scroll_bars_around_lists() {
        QFETCH(int, type);
        QFETCH(QString, message);
        CreateListBox(*app, {10, 10, 109, 59}, "lb", type, "Main");
        QCOMPARE(failure_of([&] { Scrollbar(*app, "more", 1, "lb"); }), message);
    }

    void scroll_bar_failures_data() {
        // The rows stand in the same order as the calls in scroll_bar_failures, so a row and its
        // call have to be added or moved together.
        failure_rows({
            {"no bar of that direction", "SCROLLBAR is not valid!"},
            {"no direction", "Unknown option"},
            {"neither range nor steps", "Unknown option"},
            {"no scroll view of that name", "\"nothing\" is not of type SCROLLBAR"},
            {"type 0", "Unknown option"},
            {"a view in no registered view", "\"nowhere\" is not of type VIEW"},
        });
    }
    void scroll_bar_failures() {
        View(*app, {20, 20, 119, 99}, "content", "Main");
        // Type 2 gives a horizontal bar only, which makes the vertical one in the first call
        // missing.
        Scrollbar(*app, "across", 2, "content");
        // An option needs both a direction and a subject: "sideways" lacks the first, and
        // "horizontal size" has a direction but names neither range nor steps.
        check_failure({
            [&] { ScrollbarGet(*app, "across", "Vertical"); },
            [&] { ScrollbarSet(*app, "across", "sideways", 3); },
            [&] { ScrollbarSet(*app, "across", "horizontal size", 3, 4); },
            [&] { ScrollbarGet(*app, "nothing", "horizontal"); },
            [&] { Scrollbar(*app, "other", 0, "content"); },
            [&] { Scrollbar(*app, "other", 1, "nowhere"); },
        });
    }

    void container_failures_data() {
        // As with the scroll bars, the order of the rows is that of the calls in
        // container_failures.
        failure_rows({
            {"too many layers", "Too many views!"},
            {"unknown tab view", "\"tabs1\" is not of type TABVIEW"},
            {"unknown split option", "Unknown option"},
            {"unknown split view", "\"stack\" is not of type SPLITVIEW"},
            {"unknown stack view", "\"tabs\" is not of type STACKVIEW"},
            {"parent that is no view", "\"tabs\" is not of type VIEW"},
        });
    }
    void container_failures() {
        // The ids used wrongly below all exist, but as another kind: "tabs1" is a page and "stack"
        // a stack view. The failures therefore come from the type, not from a missing name.
        Tab(*app, {10, 10, 310, 210}, "tabs", "", "Main");
        TabAdd(*app, "tabs", "One");
        StackViews(*app, {10, 10, 110, 110}, "stack", 2, "Main");
        SplitView(*app, {0, 0, 400, 200}, "split", 1, 1, "Main");
        // In the last call the parent is the tab view itself. Only its pages are views that can
        // hold others.
        check_failure({
            [&] { StackViews(*app, {10, 10, 110, 110}, "big", 1000, "Main"); },
            [&] { TabAdd(*app, "tabs1", "Two"); },
            [&] { SplitViewGet(*app, "split", "Bar"); },
            [&] { SplitView(*app, "stack", "Divider", 3); },
            [&] { StackViewGet(*app, "tabs"); },
            [&] { BoxView(*app, {0, 0, 50, 50}, "box", "", 1, "tabs"); },
        });
    }

    void removing_a_view_unregisters_every_page_inside() {
        // Each container is made in a page of the one before, from holder down to deep, so every
        // parent has to exist before its child.
        View(*app, {0, 0, 390, 290}, "holder", "Main");
        Tab(*app, {0, 0, 300, 200}, "tabs", "", "holder");
        TabAdd(*app, "tabs", "One");
        SplitView(*app, {0, 0, 200, 100}, "split", 1, 1, "tabs1");
        StackViews(*app, {0, 0, 50, 50}, "stack", 2, "split2");
        View(*app, {0, 0, 10, 10}, "deep", "stack2");
        WindowClear(*app, "holder");
        // The id is passed as the message, so a failing check names the view that stayed
        // registered.
        for (const char* id : {"tabs1", "split1", "split2", "stack1", "stack2", "deep"}) QVERIFY2(!registered(*app, id), id);
        QVERIFY(!main->findChild<QTabWidget*>("tabs"));
    }

private:
    // A tab view "tabs" in the window's view with the tabs One, Two and Three.
    QTabBar* three_tabs() {
        Tab(*app, {10, 10, 290, 190}, "tabs", "", "Main");
        for (const char* label : {"One", "Two", "Three"}) TabAdd(*app, "tabs", label);
        return main->findChild<QTabWidget*>("tabs")->tabBar();
    }

    // The tab, from 1, with the focus mark under its label as drawn; 0 for none.
    static int marked_tab(QTabBar* bar) {
        QImage drawn = bar->grab().toImage();
        QColor mark = bar->palette().color(QPalette::Highlight);
        for (int tab = 0; tab < bar->count(); ++tab) {
            QRect frame = bar->tabRect(tab);
            if (drawn.pixelColor(frame.center().x(), frame.bottom() - 3) == mark) return tab + 1;
        }
        return 0;
    }

    // One fixture serves the whole class, opened and closed around each test.
    GuiFixture gui;
    // Both pointers are borrowed from the fixture and hold only until cleanup.
    VekInterface* app = nullptr;
    VekView* main = nullptr;
};

// The macro supplies main() with a QApplication. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ContainersTest)
#include "containers_test.moc"
