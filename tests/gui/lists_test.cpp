// List, tree and drop boxes on the offscreen platform: rows selected and invoked by mouse and
// keys, what they queue for message$, the items the program reads back by position, and the
// failures of wrong identifiers and missing items.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "gui/lists/drop_box_operations.h"
#include "gui/lists/list_box_operations.h"
#include "gui/lists/scroll_bars.h"
#include "gui/lists/tree_box_operations.h"
#include "gui/windows/view_operations.h"
#include "gui_fixture.h"

namespace {

// Drives list, tree and drop boxes through the program's operations and through Qt Test's clicks
// and keys, then checks the Qt widgets, the items read back by position and the texts
// gui.messages() gives. Each test function and data row gets a new window from init, which
// fruit_list, fruit_tree and fruit_drop_box fill with known items. Positions in the operations
// count from 1 while Qt's rows count from 0, so position 3 is row 2. Reading the messages empties
// the queue, and some tests read it once only to drop what their preparation queued.
QStringList texts_of(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

// visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to the
// list; the row must be scrolled into view for its centre to be hit.
void click_row(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Tests use it on a row that a click has already selected, so that it queues the _Invoke text
// alone.
void double_click_row(QListWidget* list, int row) {
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

// Qt Test pairs a test with the function of the same name ending in _data and runs it once for
// each row. It takes only slots that return void as tests, so the helpers that return a widget can
// stand among them.
class ListsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { gui.open(); }
    void cleanup() { gui.close(); }

    // ---- list boxes

    QListWidget* fruit_list() {
        // Gives Banana 1, apple 2, Cherry 3 and Date 4. The order is not sorted and the case is
        // mixed, which the sorting tests rely on.
        CreateListBox(*gui.app, {10, 10, 109, 109}, "lb", 1, "Main");
        for (const char* fruit : {"Banana", "apple", "Cherry", "Date"}) ListboxAdd(*gui.app, "lb", fruit);
        return gui.widget<QListWidget>("lb");
    }

    void list_scroll_bars_data() { scroll_bar_type_rows(); }
    // Runs the same checks on a list box and a tree box. Both are empty, so a bar that is visible
    // is there because of its type and not because the items need it.
    void list_scroll_bars() {
        QFETCH(int, type);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        CreateListBox(*gui.app, {10, 10, 109, 109}, "lb", type, "Main");
        TreeBox1(*gui.app, {120, 10, 219, 109}, "tb", type, "Main");
        for (const char* id : {"lb", "tb"}) {
            auto* box = gui.widget<QAbstractScrollArea>(id);
            // Mapped to the main view, because a box with scroll bars has a parent in between and
            // its own position would be relative to that. The first letter of the identifier tells
            // the expected x.
            QCOMPARE(box->mapTo(gui.main_view, QPoint(0, 0)), QPoint(id[0] == 'l' ? 10 : 120, 10));
            // Only type 0 puts the box in a parent not named "scroll_list".
            QCOMPARE(box->parentWidget()->objectName() == "scroll_list", type != 0);
            // Corners are inclusive, so 10 to 109 is 100 pixels, and the bars must take their room
            // from inside the box.
            QCOMPARE(box->geometry().size(), QSize(100, 100));
            QCOMPARE(box->verticalScrollBar()->isVisible(), vertical);
            QCOMPARE(box->horizontalScrollBar()->isVisible(), horizontal);
        }
    }

    void list_items_by_position() {
        QListWidget* list = fruit_list();
        // Fig goes in before Banana and makes five items, so position 6 in the next call is one
        // past the end and appends Grape.
        ListboxAdd(*gui.app, "lb", 1, "Fig");
        ListboxAdd(*gui.app, "lb", 6, "Grape");
        // Positions outside 1 to one past the end add nothing.
        ListboxAdd(*gui.app, "lb", 0, "none");
        // With six items 7 would still append; 8 is the first position too far.
        ListboxAdd(*gui.app, "lb", 8, "none");
        QCOMPARE(texts_of(list), QStringList({"Fig", "Banana", "apple", "Cherry", "Date", "Grape"}));
        QCOMPARE(ListboxGet(*gui.app, "lb", 1), "Fig");
        QCOMPARE(ListboxCount(*gui.app, "lb"), 6);
        ListboxRemove(*gui.app, "lb", 6);
        // Five items are left after Grape went, so position 7 names none and the call does
        // nothing, without an error.
        ListboxRemove(*gui.app, "lb", 7);
        RemoveItem(*gui.app, "lb", "Banana");
        QCOMPARE(texts_of(list), QStringList({"Fig", "apple", "Cherry", "Date"}));
        ClearItems(*gui.app, "lb");
        QCOMPARE(ListboxCount(*gui.app, "lb"), 0);
    }

    void list_selection_by_mouse_and_keys() {
        QListWidget* list = fruit_list();
        // Row 2 is Cherry, which the program knows as position 3.
        click_row(list, 2);
        QCOMPARE(gui.messages(), "lb:_Select:3|");
        double_click_row(list, 2);
        QCOMPARE(gui.messages(), "lb:_Invoke:3|");
        // Down moves from Cherry to Date, position 4, and Return invokes the row that is then
        // current.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(gui.messages(), "lb:_Select:4|lb:_Invoke:4|");
        // The program's selection is a change of selection too; removing the selected item leaves
        // none, which queues nothing.
        ListboxSelect(*gui.app, "lb", 1);
        // There are four items, so 9 selects nothing and leaves the selection where it was.
        ListboxSelect(*gui.app, "lb", 9);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(gui.messages(), "lb:_Select:1|");
        ListboxRemove(*gui.app, "lb", 1);
        QCOMPARE(gui.messages(), "");
        QVERIFY(list->selectedItems().isEmpty());
    }

    // What the user chose and invoked comes to message$ with the item's position when the program
    // reads it, after the program has changed the items; the program's changes queue nothing.
    void list_waiting_texts_follow_their_item_data() {
        // Cherry's position, from 3.
        change_rows({{"an item removed before it", 2},
                     {"an item removed by its text", 2},
                     {"an item put in before it", 4},
                     {"an item added at the end", 3},
                     {"an item removed after it", 3},
                     {"its item removed", 0},
                     {"the items sorted", 4},
                     {"the items cleared", 0}});
    }
    // The click and the double click leave a _Select and an _Invoke waiting for Cherry, and the
    // change comes before the queue is read. Putting Fig in at position 1, for example, makes both
    // texts say 4 and not 3; when Cherry itself is removed both disappear and the result is empty.
    void list_waiting_texts_follow_their_item() {
        QFETCH(int, change);
        QFETCH(int, position);
        QListWidget* list = fruit_list();
        VekInterface& app = *gui.app;
        // The row's number is the index here, so this list must keep the order of the rows in the
        // _data function, and a new change needs an entry at the same place in both.
        const std::function<void()> changes[] = {
            [&] { ListboxRemove(app, "lb", 1); },
            [&] { RemoveItem(app, "lb", "apple"); },
            [&] { ListboxAdd(app, "lb", 1, "Fig"); },
            [&] { ListboxAdd(app, "lb", "Fig"); },
            [&] { ListboxRemove(app, "lb", 4); },
            [&] { ListboxRemove(app, "lb", 3); },
            [&] {
                // Sorting the four fruits alone would leave Cherry third. Avocado comes between
                // apple and Banana, so the sort moves Cherry to 4 and the row can tell a followed
                // item from an old position.
                ListboxAdd(app, "lb", "Avocado");
                ListSort(app, "lb");
            },
            [&] { ClearItems(app, "lb"); },
        };
        click_row(list, 2);
        double_click_row(list, 2);
        changes[change]();
        QCOMPARE(gui.messages(), waiting_texts("lb", position));
    }

    void list_select_scrolls_into_view() {
        // The box is 50 pixels high, too low for 30 items, so position 25 starts out of sight.
        CreateListBox(*gui.app, {10, 10, 109, 59}, "lb", 1, "Main");
        for (int item = 1; item <= 30; ++item) ListboxAdd(*gui.app, "lb", "item " + std::to_string(item));
        auto* list = gui.widget<QListWidget>("lb");
        ListboxSelect(*gui.app, "lb", 25);
        // Position 25 is row 24, and the whole of its rectangle must be visible, not just a part.
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(24))));
    }

    // Banana and BANANA are equal when case is ignored and must keep the order they were added in.
    void list_sort_ignores_case_and_keeps_the_selection() {
        QListWidget* list = fruit_list();
        ListboxAdd(*gui.app, "lb", "BANANA");
        ListboxSelect(*gui.app, "lb", 3);
        // Drops the _Select:3 that the program's selection queued, so that the last check sees
        // only what the sort queues.
        gui.messages();
        ListSort(*gui.app, "lb");
        QCOMPARE(texts_of(list), QStringList({"apple", "Banana", "BANANA", "Cherry", "Date"}));
        // Cherry has moved from position 3 to 4: the selection goes with the item and not with the
        // row.
        QCOMPARE(list->selectedItems().value(0)->text(), "Cherry");
        QCOMPARE(gui.messages(), "");
    }

    // Items are laid out as Qt lays out each item by itself: every item's rectangle and the
    // horizontal scroll range are those of a plain list widget holding the same items, however
    // the program came to them.
    void list_item_sizes_data() {
        // Each step is a small command: "+" and a text appends, a digit and a text inserts at that
        // position, "-" and a digit removes, and "sort", "clear" and "font" stand for themselves.
        QTest::addColumn<QStringList>("steps");
        const QString wide = "+a much longer item than the rest";
        QTest::newRow("the widest item in the middle") << QStringList({"+a", wide, "+b"});
        QTest::newRow("the widest item removed") << QStringList({"+a", wide, "+b", "-2"});
        QTest::newRow("the widest inserted first") << QStringList({"+a", "+b", "1an inserted item, longer than all"});
        QTest::newRow("sorted") << QStringList({"+zz", "+an item wider than the box", "+b", "sort"});
        QTest::newRow("cleared and refilled") << QStringList({"+a very long item that goes", "clear", "+x"});
        QTest::newRow("an item of two lines") << QStringList({"+one", "+two\nlines", "+three"});
        QTest::newRow("two lines cleared") << QStringList({"+two\nlines", "clear", "+a", "+b"});
        QTest::newRow("a larger font") << QStringList({"+a", "+a rather long item", "font"});
    }
    void list_item_sizes() {
        QFETCH(QStringList, steps);
        CreateListBox(*gui.app, {10, 10, 109, 109}, "lb", 3, "Main");
        auto* list = gui.widget<QListWidget>("lb");
        // The list to compare with shares the parent, geometry and scroll bar type, so that style
        // and viewport size cannot differ. It is a local with a parent: it goes at the end of the
        // test, before the window, and so is not deleted twice.
        QListWidget plain(list->parentWidget());
        plain.setGeometry(list->geometry());
        set_scroll_bar_type(&plain, 3);
        plain.show();
        for (const QString& step : steps) {
            std::string text = step.mid(1).toStdString();
            // The first character is tested before the whole words. A step must not be empty,
            // since the next branch reads its character 0.
            if (step.startsWith('+')) {
                ListboxAdd(*gui.app, "lb", text);
                plain.addItem(step.mid(1));
            } else if (step[0].isDigit()) {
                // Only one digit is read as the position, so "1an inserted item" is position 1 and
                // the rest is the text; Qt's row is one less.
                ListboxAdd(*gui.app, "lb", step.left(1).toInt(), text);
                plain.insertItem(step.left(1).toInt() - 1, step.mid(1));
            } else if (step.startsWith('-')) {
                ListboxRemove(*gui.app, "lb", step.mid(1).toInt());
                // Deleting a list widget's item also takes it out of the list.
                delete plain.item(step.mid(1).toInt() - 1);
            } else if (step == "sort") {
                ListSort(*gui.app, "lb");
                // Qt's own sort heeds case, while ListSort does not; the row that sorts has only
                // lower-case texts, for which both give one order.
                plain.sortItems();
            } else if (step == "clear") {
                ClearItems(*gui.app, "lb");
                plain.clear();
            } else {
                // Whatever is not matched above counts as "font", so a mistyped word would double
                // the font size instead of failing.
                QFont larger = list->font();
                larger.setPointSize(larger.pointSize() * 2);
                list->setFont(larger);
                plain.setFont(larger);
            }
            // Qt lays out both when it next gets to it, after each step.
            QCoreApplication::processEvents();
            QCOMPARE(list->count(), plain.count());
            // The range depends on the widest item, so it has to shrink again when that item is
            // removed or the list is cleared.
            QCOMPARE(list->horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
            for (int row = 0; row < list->count(); ++row)
                QCOMPARE(list->visualItemRect(list->item(row)), plain.visualItemRect(plain.item(row)));
        }
    }

    // ---- tree boxes

    // Fruit (collapsed) holding Apple and Pear, which holds Nashi; then Nuts holding Almond.
    QTreeWidget* fruit_tree() {
        // The full list, which the positions count in, is Fruit 1, Apple 2, Pear 3, Nashi 4, Nuts
        // 5, Almond 6.
        TreeBox1(*gui.app, {10, 10, 209, 189}, "tb", 0, "Main");
        TreeBox2(*gui.app, "tb", "Fruit");
        TreeBox2(*gui.app, "tb", "Nuts");
        TreeBox3(*gui.app, "tb", "Fruit", "Pear", 1);
        TreeBox3(*gui.app, "tb", "Pear", "Nashi", 1);
        // A child goes in front of its siblings, so Apple, added after Pear, comes before it. The
        // 0 collapses the parent; the 1 in the other calls leaves it as it was.
        TreeBox3(*gui.app, "tb", "Fruit", "Apple", 0);
        TreeBox3(*gui.app, "tb", "Nuts", "Almond", 1);
        return gui.widget<QTreeWidget>("tb");
    }

    // Items hidden below a collapsed parent count too: Nuts is the second row on the screen but
    // position 5.
    void tree_full_list_positions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("a collapsed root") << 1 << "Fruit";
        QTest::newRow("the last child added under it is its first") << 2 << "Apple";
        QTest::newRow("hidden child") << 3 << "Pear";
        QTest::newRow("hidden grandchild") << 4 << "Nashi";
        QTest::newRow("the root shown second") << 5 << "Nuts";
        QTest::newRow("its child") << 6 << "Almond";
    }
    void tree_full_list_positions() {
        QFETCH(int, position);
        QFETCH(QString, text);
        QTreeWidget* tree = fruit_tree();
        QVERIFY(!tree->topLevelItem(0)->isExpanded());
        QVERIFY(tree->topLevelItem(1)->isExpanded());
        QCOMPARE(QString::fromStdString(TreeboxGet(*gui.app, "tb", position)), text);
        QCOMPARE(TreeboxCount(*gui.app, "tb"), 6);
    }

    // The new item takes the place of the item at that position and becomes its sibling under the
    // same parent. Position 3 is Pear, the second child of Fruit, so the new item gets index 1
    // there and Pear moves on.
    void tree_insert_at_position_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("index");
        QTest::newRow("before the first root") << 1 << "" << 0;
        QTest::newRow("below 1 counts as 1") << -3 << "" << 0;
        QTest::newRow("a child's sibling, hidden or not") << 3 << "Fruit" << 1;
        QTest::newRow("a grandchild's sibling") << 4 << "Pear" << 0;
        QTest::newRow("before the second root") << 5 << "" << 1;
        // The tree has six items, so 7 is one past the end; the new root comes after Fruit and
        // Nuts, at index 2.
        QTest::newRow("past the end: a last root") << 7 << "" << 2;
    }
    void tree_insert_at_position() {
        QFETCH(int, position);
        QFETCH(QString, parent);
        QFETCH(int, index);
        QTreeWidget* tree = fruit_tree();
        TreeBox12(*gui.app, "tb", "New", position);
        // The search is recursive so that it finds the item below the collapsed Fruit as well;
        // exactly one hit shows that nothing was added twice.
        QList<QTreeWidgetItem*> found = tree->findItems("New", Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        QTreeWidgetItem* item = found.first();
        QCOMPARE(item->parent() ? item->parent()->text(0) : QString(), parent);
        // Qt keeps the index of a root and that of a child in different places, hence the two
        // calls.
        QCOMPARE(item->parent() ? item->parent()->indexOfChild(item) : tree->indexOfTopLevelItem(item), index);
        QCOMPARE(TreeboxCount(*gui.app, "tb"), 7);
    }

    void tree_removal_takes_what_lies_below() {
        QTreeWidget* tree = fruit_tree();
        // Nashi is a grandchild of Fruit, below Pear; the removal searches all that lies below the
        // named parent, not only its children.
        TreeBox9(*gui.app, "tb", "Fruit", "Nashi");
        QCOMPARE(TreeboxCount(*gui.app, "tb"), 5);
        // Takes Apple and Pear along, so that of five items only Nuts and Almond are left.
        TreeBox5(*gui.app, "tb", "Fruit");
        QCOMPARE(TreeboxCount(*gui.app, "tb"), 2);
        // Position 9 lies past the two items left and removes nothing, without an error.
        TreeBox8(*gui.app, "tb", 9);
        QCOMPARE(TreeboxGet(*gui.app, "tb", 1), "Nuts");
        // A selected item that goes leaves no selection behind, and queues nothing.
        TreeBox7(*gui.app, "tb", 2);
        QCOMPARE(gui.messages(), "tb:_Select:2|");
        // Removing Nuts takes the selected Almond with it and empties the tree.
        TreeBox8(*gui.app, "tb", 1);
        QCOMPARE(TreeboxCount(*gui.app, "tb"), 0);
        QCOMPARE(gui.messages(), "");
        TreeBox2(*gui.app, "tb", "Seeds");
        TreeBox4(*gui.app, "tb");
        QCOMPARE(tree->topLevelItemCount(), 0);
    }

    void tree_selection_reports_full_list_positions() {
        QTreeWidget* tree = fruit_tree();
        QTreeWidgetItem* nuts = tree->topLevelItem(1);
        // Nuts shows as the second row, yet the text must say 5, since the items hidden below
        // Fruit are counted.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(nuts).center());
        QCOMPARE(gui.messages(), "tb:_Select:5|");
        QPoint almond = tree->visualItemRect(nuts->child(0)).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, almond);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, almond);
        QCOMPARE(gui.messages(), "tb:_Select:6|tb:_Invoke:6|");
        TreeBox7(*gui.app, "tb", 1);
        // Hidden below the collapsed Fruit, Pear is not selected.
        TreeBox7(*gui.app, "tb", 3);
        // The tree has six items, so 42 selects nothing; the single text read next comes from
        // selecting Fruit.
        TreeBox7(*gui.app, "tb", 42);
        QCOMPARE(gui.messages(), "tb:_Select:1|");
        // With Fruit expanded, and Pear expanded since it was added, Nashi at position 4 is
        // visible and can now be selected.
        TreeBox10(*gui.app, "tb", "Fruit");
        TreeBox7(*gui.app, "tb", 4);
        QCOMPARE(gui.messages(), "tb:_Select:4|");
        TreeBox11(*gui.app, "tb", "Fruit");
        QVERIFY(!tree->topLevelItem(0)->isExpanded());
    }

    // As in list boxes, by full-list positions.
    void tree_waiting_texts_follow_their_item_data() {
        // Almond's position, from 6.
        change_rows({{"a root removed before it, with all below", 2},
                     {"an item removed by its text", 4},
                     {"an item removed below a parent", 5},
                     {"an item added below a parent before it", 7},
                     {"an item put in before it", 7},
                     {"a root added at the end", 6},
                     {"its item removed", 0},
                     {"the item above it removed", 0},
                     {"the items sorted", 7},
                     {"the items cleared", 0}});
    }
    // Almond is selected and invoked, then the tree changes, then the queue is read. Removing
    // position 1 takes Fruit and the three items below it, so Almond goes from 6 to 2 and both
    // texts must say 2; removing its parent Nuts takes Almond too, and nothing is left to report.
    void tree_waiting_texts_follow_their_item() {
        QFETCH(int, change);
        QFETCH(int, position);
        QTreeWidget* tree = fruit_tree();
        VekInterface& app = *gui.app;
        // Indexed by the row's number, so the order must match the rows above.
        const std::function<void()> changes[] = {
            [&] { TreeBox8(app, "tb", 1); },
            [&] { TreeBox5(app, "tb", "Pear"); },
            [&] { TreeBox9(app, "tb", "Fruit", "Nashi"); },
            [&] { TreeBox3(app, "tb", "Fruit", "Fig", 1); },
            [&] { TreeBox12(app, "tb", "Fig", 1); },
            [&] { TreeBox2(app, "tb", "Seeds"); },
            [&] { TreeBox8(app, "tb", 6); },
            [&] { TreeBox5(app, "tb", "Nuts"); },
            [&] {
                // Acorns sorts in front of Fruit and pushes everything down by one, so Almond
                // moves from 6 to 7; a sort without a new root would leave it at 6.
                TreeBox2(app, "tb", "Acorns");
                TreeSort(app, "tb");
            },
            [&] { TreeBox4(app, "tb"); },
        };
        // Works because Nuts is expanded: a hidden item has no rectangle to click on.
        QPoint almond = tree->visualItemRect(tree->topLevelItem(1)->child(0)).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, almond);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, almond);
        changes[change]();
        QCOMPARE(gui.messages(), waiting_texts("tb", position));
    }

    void tree_sort_orders_each_level() {
        TreeBox1(*gui.app, {10, 10, 209, 189}, "tb", 0, "Main");
        for (const char* root : {"beta", "Alpha", "gamma"}) TreeBox2(*gui.app, "tb", root);
        TreeBox3(*gui.app, "tb", "beta", "b2", 1);
        // The 0 collapses beta, and the sort must leave it so.
        TreeBox3(*gui.app, "tb", "beta", "B1", 0);
        // Before the sort the full list is beta, B1, b2, Alpha, gamma, so position 5 is gamma.
        TreeBox7(*gui.app, "tb", 5);
        gui.messages();
        TreeSort(*gui.app, "tb");
        QStringList order;
        // Reading every position in turn gives the whole tree in one list, with the hidden
        // children of beta after it.
        for (int position = 1; position <= TreeboxCount(*gui.app, "tb"); ++position)
            order << QString::fromStdString(TreeboxGet(*gui.app, "tb", position));
        QCOMPARE(order, QStringList({"Alpha", "beta", "B1", "b2", "gamma"}));
        auto* tree = gui.widget<QTreeWidget>("tb");
        QVERIFY(!tree->topLevelItem(1)->isExpanded());
        QCOMPARE(tree->selectedItems().value(0)->text(0), "gamma");
        QCOMPARE(gui.messages(), "");
        // gamma, expanded as every new item, shows what comes below it.
        TreeBox3(*gui.app, "tb", "gamma", "g1", 1);
        QVERIFY(tree->topLevelItem(2)->isExpanded());
    }

    // New items are expanded: an item shows the items put below it as the program last left it,
    // whether it had any then or not.
    void tree_items_open_as_left_data() {
        // A step is a command and its arguments with single blanks between them: "child r c 1"
        // puts c below r, with 1 as the last argument of TreeBox3, and "insert n 1" puts n in at
        // position 1.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expanded");  // of the items that hold others
        QTest::newRow("new") << QStringList({"root r", "child r c 1"}) << QStringList({"r"});
        QTest::newRow("collapsed by the addition") << QStringList({"root r", "child r c 0", "child r d 1"})
                                                   << QStringList();
        QTest::newRow("a child's child") << QStringList({"root r", "child r c 1", "child c d 1"})
                                         << QStringList({"r", "c"});
        // The 1 given with the child does not open a parent that was collapsed while it had no
        // items.
        QTest::newRow("collapsed empty") << QStringList({"root r", "collapse r", "child r c 1"}) << QStringList();
        QTest::newRow("collapsed, expanded, empty")
            << QStringList({"root r", "collapse r", "expand r", "child r c 1"}) << QStringList({"r"});
        QTest::newRow("put in by position") << QStringList({"root r", "insert n 1", "child n c 1"})
                                            << QStringList({"n"});
        // b is collapsed while empty and a is not; both are moved by the sort before they get a
        // child, so the state must travel with the item. Only a may show as expanded.
        QTest::newRow("sorted empty")
            << QStringList({"root b", "root a", "collapse b", "sort", "child b c 1", "child a d 1"})
            << QStringList({"a"});
        QTest::newRow("collapsed, emptied, filled")
            << QStringList({"root r", "child r c 1", "collapse r", "remove c", "child r d 1"}) << QStringList();
        QTest::newRow("emptied, filled") << QStringList({"root r", "child r c 1", "remove c", "child r d 1"})
                                         << QStringList({"r"});
    }
    void tree_items_open_as_left() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expanded);
        TreeBox1(*gui.app, {10, 10, 209, 189}, "tb", 0, "Main");
        VekInterface& app = *gui.app;
        for (const QString& step : steps) {
            QStringList words = step.split(' ');
            auto word = [&words](int at) { return words[at].toStdString(); };
            // The last branch takes every other word as "sort", so a mistyped command would sort
            // and not fail.
            if (words[0] == "root") TreeBox2(app, "tb", word(1));
            else if (words[0] == "child") TreeBox3(app, "tb", word(1), word(2), words[3].toInt());
            else if (words[0] == "insert") TreeBox12(app, "tb", word(1), words[2].toInt());
            else if (words[0] == "collapse") TreeBox11(app, "tb", word(1));
            else if (words[0] == "expand") TreeBox10(app, "tb", word(1));
            else if (words[0] == "remove") TreeBox5(app, "tb", word(1));
            else TreeSort(app, "tb");
        }
        auto* tree = gui.widget<QTreeWidget>("tb");
        QStringList shown;
        // The iterator also visits items below collapsed ones. Items without children are left
        // out, since their state does not show until they hold something.
        for (QTreeWidgetItemIterator item(tree); *item; ++item)
            if ((*item)->childCount() > 0 && (*item)->isExpanded()) shown << (*item)->text(0);
        QCOMPARE(shown, expanded);
    }

    // The user's collapsing holds for the items that come after all below went.
    void tree_item_collapsed_by_the_user_stays_so_when_refilled() {
        TreeBox1(*gui.app, {10, 10, 209, 189}, "tb", 0, "Main");
        TreeBox2(*gui.app, "tb", "r");
        TreeBox3(*gui.app, "tb", "r", "c", 1);
        auto* tree = gui.widget<QTreeWidget>("tb");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        // The arrow keys act on the current item: Left collapses the root here, and Right expands
        // it again further down.
        tree->setCurrentItem(root);
        QTest::keyClick(tree, Qt::Key_Left);
        QVERIFY(!root->isExpanded());
        // c is the root's only child, so the root is empty for a moment; d must then come in
        // hidden.
        TreeBox5(*gui.app, "tb", "c");
        TreeBox3(*gui.app, "tb", "r", "d", 1);
        QVERIFY(!root->isExpanded());
        QTest::keyClick(tree, Qt::Key_Right);
        // The same from the expanded state: the root is emptied and refilled, and must stay open.
        TreeBox5(*gui.app, "tb", "d");
        TreeBox3(*gui.app, "tb", "r", "e", 1);
        QVERIFY(root->isExpanded());
    }

    // Two tree boxes in different views share the identifier "tb", and a read by position goes on
    // to the next one when a box has too few items.
    void tree_get_passes_over_boxes_without_the_position() {
        View(*gui.app, {0, 0, 99, 99}, "left", "Main");
        View(*gui.app, {100, 0, 199, 99}, "right", "Main");
        TreeBox1(*gui.app, {0, 0, 99, 99}, "tb", 0, "left");
        TreeBox1(*gui.app, {0, 0, 99, 99}, "tb", 0, "right");
        TreeBox2(*gui.app, "tb", "first box");
        // Looked up through its view, because a search by "tb" from the window could find the
        // other box.
        auto* second = gui.widget("right")->findChild<QTreeWidget*>("tb");
        // Added directly through Qt, since TreeBox2 puts its item in the first box. The tree takes
        // ownership of the items, and their texts are empty.
        second->addTopLevelItems({new QTreeWidgetItem, new QTreeWidgetItem});
        QCOMPARE(TreeboxGet(*gui.app, "tb", 1), "first box");
        // The first box has one item, so the second answers for position 2 with its item's empty
        // text; with no box left to answer, the read would fail, as the failures test shows.
        QCOMPARE(TreeboxGet(*gui.app, "tb", 2), "");
    }

    // ---- drop boxes

    QComboBox* fruit_drop_box() {
        // "--" makes a separator, which still takes position 2, so Pear is 3 and Plum is 4. The
        // identifier names the widget that holds the label and the combo box, hence the lookup by
        // type inside it.
        CreateDropBox(*gui.app, {10, 10, 209, 34}, "db", "Fruit:", "Main");
        for (const char* fruit : {"Apple", "--", "Pear", "Plum"}) CreateItem(*gui.app, "db", fruit);
        return gui.widget("db")->findChild<QComboBox*>();
    }

    void drop_box_items() {
        QComboBox* box = fruit_drop_box();
        auto* label = gui.widget("db")->findChild<QLabel*>();
        // The combo box starts 5 pixels after the width of the label's text, whatever font the
        // platform gives.
        QCOMPARE(box->x(), label->fontMetrics().horizontalAdvance("Fruit:") + 5);
        QCOMPARE(box->currentText(), "Apple");
        QCOMPARE(DropBoxCount(*gui.app, "db"), 4);
        // Positions are brought into the range of the items: 0 reads the first, and 99 below reads
        // the fourth.
        QCOMPARE(DropBoxGet(*gui.app, "db", 0), "Apple");
        QCOMPARE(DropBoxGet(*gui.app, "db", 1), "Apple");
        // Position 2 is the separator, which has no text.
        QCOMPARE(DropBoxGet(*gui.app, "db", 2), "");
        QCOMPARE(DropBoxGet(*gui.app, "db", 99), "Plum");
        DropBoxSelect(*gui.app, "db", 99);
        QCOMPARE(box->currentText(), "Plum");
        // Unlike in a list box, a selection by the program queues nothing.
        QCOMPARE(gui.messages(), "");
    }

    void drop_box_reports_the_users_choice() {
        QComboBox* box = fruit_drop_box();
        // End moves the choice to the last item; the text queued then carries the item's text and
        // not its position.
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->currentText(), "Plum");
        QCOMPARE(gui.messages(), "db:Plum|");
    }

    // chosen and removed are positions in the four items of fruit_drop_box, separator included;
    // the test converts them.
    void drop_box_removal_moves_the_choice_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the first moves to the next") << 1 << 1 << "Pear";
        QTest::newRow("a later one to the one before") << 4 << 4 << "Pear";
        QTest::newRow("another leaves it") << 3 << 1 << "Pear";
        QTest::newRow("positions are kept within the items") << 4 << 42 << "Pear";
    }
    void drop_box_removal_moves_the_choice() {
        QFETCH(int, chosen);
        QFETCH(int, removed);
        QFETCH(QString, shown);
        QComboBox* box = fruit_drop_box();
        // The separator goes first, which leaves Apple 1, Pear 2 and Plum 3.
        DropBoxRemove(*gui.app, "db", 2);
        // Positions after the separator have moved down by one: a row's 4 becomes 3, which is
        // Plum, while 1 stays Apple.
        DropBoxSelect(*gui.app, "db", chosen - (chosen > 2));
        // 42 is passed on unchanged so that it still lies past the end; it is brought back to 3,
        // and Plum, the choice, is what gets removed.
        DropBoxRemove(*gui.app, "db", removed - (removed > 2 && removed < 42));
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(DropBoxCount(*gui.app, "db"), 2);
    }

    void drop_box_empties_its_label() {
        CreateDropBox(*gui.app, {10, 10, 209, 34}, "db", "Fruit:", "Main");
        QComboBox* box = gui.widget("db")->findChild<QComboBox*>();
        CreateItem(*gui.app, "db", "Apple");
        DropBoxRemove(*gui.app, "db", 1);
        QCOMPARE(box->currentText(), "");
        // The box is already empty, so this checks that a removal then does nothing and does not
        // fail.
        DropBoxRemove(*gui.app, "db", 1);
        CreateItem(*gui.app, "db", "Pear");
        CreateItem(*gui.app, "db", "Plum");
        DropBoxClear(*gui.app, "db");
        QCOMPARE(box->currentText(), "");
        QCOMPARE(DropBoxCount(*gui.app, "db"), 0);
        // With no items there is no position to fall back on, so the result is empty and not an
        // error.
        QCOMPARE(DropBoxGet(*gui.app, "db", 1), "");
        // A separator is never the choice, and an item after it is not the only one.
        CreateItem(*gui.app, "db", "--");
        // Apple, added to an empty box, became the choice by itself; Fig comes second after the
        // separator, so no choice is made.
        CreateItem(*gui.app, "db", "Fig");
        QCOMPARE(box->currentIndex(), -1);
    }

    // ---- the same texts in all three

    void items_keep_the_programs_bytes() {
        // These bytes are not valid UTF-8, so a plain conversion to QString and back would lose
        // them. The literal is in two parts because "e" is a hexadecimal digit and would otherwise
        // be read as part of the escape before it.
        const std::string latin = "Gr\xfc\xdf" "e";
        CreateListBox(*gui.app, {10, 10, 109, 109}, "lb", 0, "Main");
        ListboxAdd(*gui.app, "lb", latin);
        ListboxAdd(*gui.app, "lb", "Zoë");
        QCOMPARE(ListboxGet(*gui.app, "lb", 1), latin);
        // A text that is valid UTF-8 must also be shown as the characters it stands for, not just
        // come back unchanged.
        QCOMPARE(gui.widget<QListWidget>("lb")->item(1)->text(), QString::fromUtf8("Zoë"));
        // Finding an item by its text has to work with the same bytes as well; TreeBox3 below
        // likewise finds its parent by them.
        RemoveItem(*gui.app, "lb", latin);
        QCOMPARE(ListboxCount(*gui.app, "lb"), 1);
        TreeBox1(*gui.app, {120, 10, 219, 109}, "tb", 0, "Main");
        TreeBox2(*gui.app, "tb", latin);
        TreeBox3(*gui.app, "tb", latin, "Zoë", 1);
        QCOMPARE(TreeboxGet(*gui.app, "tb", 2), "Zoë");
        CreateDropBox(*gui.app, {10, 120, 209, 144}, "db", "", "Main");
        CreateItem(*gui.app, "db", latin);
        QCOMPARE(DropBoxGet(*gui.app, "db", 1), latin);
    }

    // The number in each row is the index into the operations of the test, so the two lists must
    // keep the same order.
    void failures_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("list box in no view") << 0 << "\"nowhere\" is not of type VIEW";
        QTest::newRow("list box add to a tree box") << 1 << "\"tb\" is not of type LISTBOX";
        QTest::newRow("list box remove of a missing text") << 2 << "Item not found";
        QTest::newRow("list box clear of nothing") << 3 << "\"nothing\" is not of type LISTBOX";
        QTest::newRow("list box get past the end") << 4 << "Item not found";
        QTest::newRow("list box count of a drop box") << 5 << "\"db\" is not of type LISTBOX";
        QTest::newRow("drop box add to a list box") << 6 << "\"lb\" is not of type DROPBOX";
        QTest::newRow("drop box in a control") << 7 << "\"lb\" is not of type VIEW";
        QTest::newRow("tree box select of a list box") << 8 << "\"lb\" is not of type TREEBOX";
        QTest::newRow("tree box add under a missing parent") << 9 << "Item not found";
        QTest::newRow("tree box remove of a missing text") << 10 << "Item not found";
        // Both texts exist in the tree, but root lies above leaf and not below it, so the search
        // under leaf fails.
        QTest::newRow("tree box remove below a parent without it") << 11 << "Item not found";
        QTest::newRow("tree box expand of a missing text") << 12 << "Item not found";
        QTest::newRow("tree box collapse of a missing text") << 13 << "Item not found";
        // A tree box without the position is passed over, so when none has it the error is about
        // the identifier; the list box in a row above says "Item not found" instead.
        QTest::newRow("tree box get past the end") << 14 << "\"tb\" is not of type TREEBOX";
        QTest::newRow("tree box in no view") << 15 << "\"nowhere\" is not of type VIEW";
    }
    void failures() {
        QFETCH(int, operation);
        QFETCH(QString, message);
        VekInterface& app = *gui.app;
        // The rows rely on these contents: one item in the list box, two in the tree box, and none
        // of the texts "two" and "stem".
        CreateListBox(app, {10, 10, 109, 109}, "lb", 0, "Main");
        ListboxAdd(app, "lb", "one");
        TreeBox1(app, {120, 10, 219, 109}, "tb", 0, "Main");
        TreeBox2(app, "tb", "root");
        TreeBox3(app, "tb", "root", "leaf", 1);
        CreateDropBox(app, {10, 120, 209, 144}, "db", "", "Main");
        const std::function<void()> operations[] = {
            [&] { CreateListBox(app, {0, 0, 9, 9}, "x", 0, "nowhere"); },
            [&] { ListboxAdd(app, "tb", "x"); },
            [&] { RemoveItem(app, "lb", "two"); },
            [&] { ClearItems(app, "nothing"); },
            [&] { ListboxGet(app, "lb", 2); },
            [&] { ListboxCount(app, "db"); },
            [&] { CreateItem(app, "lb", "x"); },
            [&] { CreateDropBox(app, {0, 0, 9, 9}, "x", "", "lb"); },
            [&] { TreeBox7(app, "lb", 1); },
            [&] { TreeBox3(app, "tb", "stem", "x", 1); },
            [&] { TreeBox5(app, "tb", "stem"); },
            [&] { TreeBox9(app, "tb", "leaf", "root"); },
            [&] { TreeBox10(app, "tb", "stem"); },
            [&] { TreeBox11(app, "tb", "stem"); },
            [&] { TreeboxGet(app, "tb", 3); },
            [&] { TreeBox1(app, {0, 0, 9, 9}, "x", 0, "nowhere"); },
        };
        // failure_of gives an empty text when nothing is thrown, so an operation that wrongly goes
        // through shows as a mismatch too.
        QCOMPARE(failure_of(operations[operation]), message);
    }

private:
    // Reused for all tests; open and close replace what it holds around each one.
    GuiFixture gui;
};

// Qt Test's main also creates the application object that the widgets need before init makes the
// first window.
QTEST_MAIN(ListsTest)
#include "lists_test.moc"
