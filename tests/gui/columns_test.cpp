// Column boxes on the offscreen platform: rows added on demand, the user's clicks and keys coming
// back as message$ texts, image cells and colours checked on rendered pixels, and what the user may
// do with the columns.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/columns/column_box.h"
#include "gui/columns/columnbox_operations.h"
#include "gui_fixture.h"
#include "paint_counter.h"

namespace {

// A square image file of one colour.
void write_image(const QString& path, const QColor& colour, int side = 10) {
    // The default side of 10 is what the pixel positions in image_cells count on.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

// Whether any pixel of the area has exactly that colour.
bool shows_colour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

}  // namespace

// Each test drives the box through the operations a program calls, or through simulated mouse and
// keys, then reads back cells, header state, message texts or rendered pixels. The operations
// number rows and columns from 1, while Qt's model, header and rowHeight count from 0, so row 2 of
// an operation is index 1 in a Qt call.
class ColumnsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row, so a test starts with an empty box of
    // two columns. Name is 150 wide and may range from 50 to 300; Size is 80 wide and may range
    // from 40 to 120.
    void init() {
        gui.open();
        WindowSet(*gui.app, "ResizeTo", 399, 299, "Main");
        FileBox(*gui.app, {10, 10, 389, 289}, "box", true, "Movable, resizable, popup, removable", "Main");
        FileBoxAdd(*gui.app, "box", "Name", 1, 300, 50, 150, "align-left");
        FileBoxAdd(*gui.app, "box", "Size", 2, 120, 40, 80, "Align-Right");
        box = gui.app->find_control<ColumnBox>("box", "COLUMNBOX");
        QVERIFY(box);
    }
    void cleanup() { gui.close(); }

    void rows_are_added_on_demand() {
        ColumnBoxAdd(*gui.app, "box", 1, 1, 20, "first");
        QCOMPARE(ColumnBoxCount(*gui.app, "box"), 1);
        // Row 1 exists already, so this sets its second cell; the next call, for row 2, is the one
        // that adds a row, and the count goes to 2.
        ColumnBoxAdd(*gui.app, "box", 2, 1, 20, "10");
        ColumnBoxAdd(*gui.app, "box", 2, 2, 20, "20");
        ColumnBoxAdd(*gui.app, "box", 1, 2, 20, "second");
        QCOMPARE(ColumnBoxCount(*gui.app, "box"), 2);
        // Only two rows exist, so number 5 makes row 3 and leaves no empty rows between.
        ColumnBoxAdd(*gui.app, "box", 1, 5, 30, "third");
        QCOMPARE(ColumnBoxCount(*gui.app, "box"), 3);
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 1, 2), std::string("second"));
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 2, 2), std::string("20"));
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 1, 3), std::string("third"));
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 2, 3), std::string());
        QCOMPARE(box->rowHeight(0), 20);
        QCOMPARE(box->rowHeight(2), 30);
        ColumnBoxRemove(*gui.app, "box", 1);
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 1, 1), std::string("second"));
        FileBoxClear(*gui.app, "box");
        QCOMPARE(ColumnBoxCount(*gui.app, "box"), 0);
        QCOMPARE(box->horizontalHeader()->count(), 2);
    }

    // A row number that names no row makes one: at the top below 1, else at the end. The row
    // made has its own height, and the others keep theirs.
    void rows_made_by_number_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("row 0 comes first") << 0 << QStringList({"new", "first", "second"});
        QTest::newRow("a row below 0 too") << -5 << QStringList({"new", "first", "second"});
        QTest::newRow("an existing row is set") << 2 << QStringList({"first", "new"});
        QTest::newRow("one past the last comes last") << 3 << QStringList({"first", "second", "new"});
        QTest::newRow("far past the last too") << 99 << QStringList({"first", "second", "new"});
    }
    void rows_made_by_number() {
        QFETCH(int, row);
        QFETCH(QStringList, names);
        ColumnBoxAdd(*gui.app, "box", 1, 1, 20, "first");
        ColumnBoxAdd(*gui.app, "box", 1, 2, 20, "second");
        ColumnBoxAdd(*gui.app, "box", 1, row, 30, "new");
        bool made = names.size() == 3;  // else row 2 was set, and keeps its height
        QStringList shown;
        for (int number = 1; number <= ColumnBoxCount(*gui.app, "box"); ++number) {
            shown << QString::fromStdString(ColumnBoxGet(*gui.app, "box", 1, number));
            // With row 0 the heights read 30, 20, 20; with row 2 they read 20, 20, since setting a
            // cell ignores the height passed.
            QCOMPARE(box->rowHeight(number - 1), made && shown.last() == "new" ? 30 : 20);
        }
        QCOMPARE(shown, names);
    }

    // A column added after a row was made shows nothing in it until its cell is set.
    void columns_added_later() {
        ColumnBoxAdd(*gui.app, "box", 1, 1, 20, "old");
        FileBoxAdd(*gui.app, "box", "Kind", 3, 100, 10, 60, "");
        ColumnBoxAdd(*gui.app, "box", 1, 2, 20, "new");
        // Row 2 was made when the box had three columns, so its unset third cell reads as empty.
        // Row 1 was made with two, and reading its third cell fails until something is set there.
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 3, 2), std::string());
        QCOMPARE(failure_of([&] { ColumnBoxGet(*gui.app, "box", 3, 1); }), QString("Column not found"));
        ColumnBoxAdd(*gui.app, "box", 3, 1, 20, "set");
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 3, 1), std::string("set"));
        QCOMPARE(box->model()->data(box->model()->index(0, 2)).toString(), QString("set"));
    }

    void widths_and_limits() {
        QCOMPARE(box->columnWidth(0), 150);
        QCOMPARE(box->columnWidth(1), 80);
        FileBoxAdd(*gui.app, "box", "Wide", 3, 100, 10, 500, "");
        // A width of 500 was asked for, but the column's maximum of 100 wins.
        QCOMPARE(box->columnWidth(2), 100);
        QHeaderView* titles = box->horizontalHeader();
        // 150 plus 400 would make 550, so the drag stops at the maximum of 300. The drag back ends
        // 5 pixels from the column's left edge and stops at the minimum of 50.
        drag(titles, border_of(titles, 0), border_of(titles, 0) + QPoint(400, 0));
        QCOMPARE(box->columnWidth(0), 300);
        drag(titles, border_of(titles, 0), QPoint(titles->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(box->columnWidth(0), 50);
    }

    // GetMessageString hands over the waiting texts and leaves none, so each comparison sees only
    // what happened since the one before.
    void mouse_and_keys_report_rows() {
        fill(3);
        click_row(1);
        QCOMPARE(gui.app->GetMessageString(), std::string("box:_Select:2|"));
        // The row is selected already, so a second click changes nothing and queues nothing.
        click_row(1);
        QCOMPARE(gui.app->GetMessageString(), std::string());
        // A double click gives both texts, the selection first; the row at index 2 is reported as
        // 3.
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, row_centre(2));
        QCOMPARE(gui.app->GetMessageString(), std::string("box:_Select:3|box:_Invoke:3|"));
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(gui.app->GetMessageString(), std::string("box:_Select:2|box:_Invoke:2|"));
        // Unselecting reports nothing, and nothing is invoked without a selection.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, row_centre(1));
        QVERIFY(box->selectionModel()->selectedRows().isEmpty());
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(gui.app->GetMessageString(), std::string());
    }

    // Home and End go to the first and the last row, and queue what a list box queues.
    void home_and_end_go_to_the_first_and_last_rows_data() {
        QTest::addColumn<int>("clicked");  // -1: no row is selected
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        QTest::addColumn<std::string>("messages");
        QTest::newRow("home") << 2 << int(Qt::Key_Home) << 0 << std::string("box:_Select:1|");
        QTest::newRow("end") << 1 << int(Qt::Key_End) << 4 << std::string("box:_Select:5|");
        QTest::newRow("end without a selection") << -1 << int(Qt::Key_End) << 4 << std::string("box:_Select:5|");
        QTest::newRow("home on the first row") << 0 << int(Qt::Key_Home) << 0 << std::string();
    }
    void home_and_end_go_to_the_first_and_last_rows() {
        QFETCH(int, clicked);
        QFETCH(int, key);
        QFETCH(int, selected);
        QFETCH(std::string, messages);
        fill(5);
        box->setFocus();
        if (clicked >= 0) click_row(clicked);
        // Drops the text queued by the click, so that the comparison sees just the key's effect.
        gui.app->GetMessageString();
        QTest::keyClick(box, Qt::Key(key));
        // When no row is selected, value(0) gives an invalid index, whose row is -1, so the
        // comparison fails instead of reading past an empty list.
        QCOMPARE(box->selectionModel()->selectedRows().value(0).row(), selected);
        QCOMPARE(gui.app->GetMessageString(), messages);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(gui.app->GetMessageString(), "box:_Invoke:" + std::to_string(selected + 1) + "|");
    }

    // What the user chose and invoked comes to message$ with the row's number when the program
    // reads it, after the program has changed the rows; the program's changes queue nothing.
    void waiting_texts_follow_their_row_data() {
        // The third row's number.
        change_rows({{"a row added at the top", 4},
                     {"a row added at the end", 3},
                     {"a row removed before it", 2},
                     {"a row removed after it", 3},
                     {"its row removed", 0},
                     {"the rows cleared", 0}});
    }
    // The number in change picks the entry of the list below that stands in the same place as the
    // data row, and position is the number the third row has afterwards, 0 once it is gone.
    void waiting_texts_follow_their_row() {
        QFETCH(int, change);
        QFETCH(int, position);
        VekInterface& app = *gui.app;
        const std::function<void()> changes[] = {
            [&] { ColumnBoxAdd(app, "box", 1, 0, 20, "new"); },
            [&] { ColumnBoxAdd(app, "box", 1, 9, 20, "new"); },
            [&] { ColumnBoxRemove(app, "box", 1); },
            [&] { ColumnBoxRemove(app, "box", 4); },
            [&] { ColumnBoxRemove(app, "box", 3); },
            [&] { FileBoxClear(app, "box"); },
        };
        fill(4);
        // The texts are left unread while the rows change. With four rows, one added at the top
        // makes the third row the fourth, so its number is 4 when the texts are read; removing row
        // 1 makes it 2.
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, row_centre(2));
        changes[change]();
        QCOMPARE(gui.app->GetMessageString(), waiting_texts("box", position));
    }

    // A selected row that the program removes leaves no row selected, and nothing is queued.
    void removing_the_selected_row_selects_no_other() {
        fill(2);
        // Selecting by the program queues a text too, as the_program_selects_and_scrolls shows; it
        // goes away with its row, so nothing is left to read.
        ColumnBoxSelect(*gui.app, "box", 1);
        ColumnBoxRemove(*gui.app, "box", 1);
        QCOMPARE(gui.app->GetMessageString(), std::string());
        QVERIFY(box->selectionModel()->selectedRows().isEmpty());
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(gui.app->GetMessageString(), std::string());
    }

    void the_program_selects_and_scrolls() {
        fill(200);
        ColumnBoxSelect(*gui.app, "box", 150);
        QCOMPARE(gui.app->GetMessageString(), std::string("box:_Select:150|"));
        // Row 150 is index 149, and its cell has to lie wholly inside the viewport: 200 rows of 20
        // pixels are far taller than the box, so it must have scrolled.
        QVERIFY(box->viewport()->rect().contains(box->visualRect(box->model()->index(149, 0))));
        ColumnBoxSelect(*gui.app, "box", 1);
        QCOMPARE(box->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(gui.app->GetMessageString(), std::string("box:_Select:1|"));
    }

    // Sorting by the user is off: a click on a title leaves the rows as they are.
    void titles_do_not_sort() {
        // The rows go in against alphabetical order, so an ascending sort would put Apple in row
        // 1.
        ColumnBoxAdd(*gui.app, "box", 1, 1, 20, "pear");
        ColumnBoxAdd(*gui.app, "box", 1, 2, 20, "Apple");
        QHeaderView* titles = box->horizontalHeader();
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(titles->sectionViewportPosition(0) + 40, 5));
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 1, 1), std::string("pear"));
        QCOMPARE(gui.app->GetMessageString(), std::string());
    }

    void user_moves_and_removes_columns() {
        QHeaderView* titles = box->horizontalHeader();
        QPoint on_name(titles->sectionViewportPosition(0) + 40, 5);
        // Letting go 70 pixels into the 80 of Size is past its middle, so Name ends up behind it.
        drag(titles, on_name, QPoint(titles->sectionViewportPosition(1) + 70, 5));
        QCOMPARE(titles->visualIndex(0), 1);
        // Positions are looked up again, as Name now stands second. Dropped at y 200, far below
        // the titles, the column is hidden.
        drag(titles, QPoint(titles->sectionViewportPosition(0) + 40, 5), QPoint(titles->sectionViewportPosition(0) + 40, 200));
        QVERIFY(titles->isSectionHidden(0));
        // The last column shown stays.
        drag(titles, QPoint(titles->sectionViewportPosition(1) + 30, 5), QPoint(titles->sectionViewportPosition(1) + 30, 200));
        QVERIFY(!titles->isSectionHidden(1));
    }

    // A hidden column takes no space: the columns shown are side by side from the left, and a
    // column shown again has its width back.
    void hidden_columns_take_no_space_data() {
        QTest::addColumn<bool>("from_the_menu");  // else by dragging its title off the titles
        QTest::addColumn<int>("hidden");
        QTest::newRow("the first, from the menu") << true << 0;
        QTest::newRow("the last, from the menu") << true << 1;
        QTest::newRow("the first, dragged off") << false << 0;
    }
    void hidden_columns_take_no_space() {
        QFETCH(bool, from_the_menu);
        QFETCH(int, hidden);
        QHeaderView* titles = box->horizontalHeader();
        // With two columns, 1 - hidden is the other one. The widths are taken before hiding
        // because a hidden section has size 0.
        int shown = 1 - hidden, shown_width = titles->sectionSize(shown), hidden_width = titles->sectionSize(hidden);
        QString title = titles->model()->headerData(hidden, Qt::Horizontal).toString();
        if (from_the_menu) choose_from_title_menu(titles, title);
        else {
            QPoint on_title(titles->sectionViewportPosition(hidden) + 30, 5);
            drag(titles, on_title, on_title + QPoint(0, 200));
        }
        QVERIFY(titles->isSectionHidden(hidden));
        // The header's whole length is now the one column's width, and a point 5 pixels beyond it
        // belongs to no column.
        QCOMPARE(titles->length(), shown_width);
        QCOMPARE(titles->sectionViewportPosition(shown), 0);
        QCOMPARE(titles->logicalIndexAt(shown_width + 5), -1);
        choose_from_title_menu(titles, title);
        QCOMPARE(titles->sectionSize(hidden), hidden_width);
        QCOMPARE(titles->length(), shown_width + hidden_width);
    }

    void user_shows_and_hides_columns_from_the_titles() {
        QHeaderView* titles = box->horizontalHeader();
        choose_from_title_menu(titles, "Size");
        QVERIFY(titles->isSectionHidden(1));
        choose_from_title_menu(titles, "Size");
        QVERIFY(!titles->isSectionHidden(1));
    }

    // Repeats the drags that resize, move and remove columns in the tests above, on a box made
    // without those options, and expects each to change nothing.
    void without_user_options_the_columns_stay() {
        FileBox(*gui.app, {10, 10, 389, 289}, "plain", false, "", "Main");
        FileBoxAdd(*gui.app, "plain", "A", 1, 300, 50, 150, "");
        FileBoxAdd(*gui.app, "plain", "B", 2, 300, 50, 150, "");
        auto* plain = gui.app->find_control<ColumnBox>("plain", "COLUMNBOX");
        plain->raise();
        QHeaderView* titles = plain->horizontalHeader();
        drag(titles, border_of(titles, 0), border_of(titles, 0) + QPoint(60, 0));
        QCOMPARE(plain->columnWidth(0), 150);
        // x 200 lies in the second column, which starts at 150, so the drag would move A if moving
        // were allowed.
        drag(titles, QPoint(40, 5), QPoint(200, 5));
        QCOMPARE(titles->visualIndex(0), 0);
        drag(titles, QPoint(40, 5), QPoint(40, 200));
        QVERIFY(!titles->isSectionHidden(0));
        QCOMPARE(plain->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Image cells, by where the file is and how the column aligns: where the image shows.
    void image_cells_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<bool>("shown");
        QTest::newRow("beside the program, left") << "program" << "align-left" << true;
        QTest::newRow("in the current directory, right") << "current" << "align-right" << true;
        QTest::newRow("an absolute path, centred") << "absolute" << "align-center" << true;
        QTest::newRow("beside the program before the current directory") << "both" << "align-left" << true;
        QTest::newRow("a missing file shows the text") << "missing" << "align-left" << false;
    }
    void image_cells() {
        QFETCH(QString, where);
        QFETCH(QString, alignment);
        QFETCH(bool, shown);
        QTemporaryDir current;
        QString name = "vek-columns-test-icon.png";
        QString beside_program = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        // A bare name leaves the search to the box; only the absolute case replaces it, in the
        // call that writes the file.
        QString path = name;
        // In the "both" case the two files differ in colour, so finding red proves that the
        // program's directory comes before the current one.
        if (where == "program" || where == "both") write_image(beside_program, Qt::red);
        if (where == "both") write_image(current.filePath(name), Qt::blue);
        if (where == "current") write_image(current.filePath(name), Qt::red);
        if (where == "absolute") write_image(path = current.filePath(name), Qt::red);
        QString previous = QDir::currentPath();
        QDir::setCurrent(current.path());
        FileBoxAdd(*gui.app, "box", "Icon", 3, 200, 20, 100, alignment.toStdString());
        std::string text = "__Icon__=" + path.toStdString();
        ColumnBoxAdd(*gui.app, "box", 3, 1, 20, text);
        // Directory and file are put back before the first comparison, since a failing one leaves
        // the function at once. The picture is taken later, so the box must have loaded the file
        // when the cell was set.
        QDir::setCurrent(previous);
        QFile::remove(beside_program);
        QCOMPARE(ColumnBoxGet(*gui.app, "box", 3, 1), text);

        QRect cell = box->visualRect(box->model()->index(0, 2));
        QImage image = box->viewport()->grab().toImage();
        // Where the 10-pixel image should begin: 2 pixels in from the left; at right() - 11, so
        // that it ends at right() - 2; or 4 left of the centre, so that it runs from -4 to +5.
        int left = alignment == "align-left" ? cell.left() + 2 : alignment == "align-right" ? cell.right() - 11 : cell.center().x() - 4;
        QCOMPARE(image.pixelColor(left, cell.center().y()) == QColor(Qt::red), shown);
        QCOMPARE(shows_colour(image, cell, Qt::red), shown);
        if (shown) {
            // These two pin the image's place: red starts exactly at left, and still shows at its
            // tenth pixel, left + 9.
            QVERIFY(image.pixelColor(left - 1, cell.center().y()) != QColor(Qt::red));
            QCOMPARE(image.pixelColor(left + 9, cell.center().y()), QColor(Qt::red));
        }
    }

    // Each colour on the rendered box: set it, and find it where it belongs, and only there.
    void colours_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("row");  // the selected row is 0; -1 is below the rows
        QTest::addColumn<bool>("in_text");
        QTest::addColumn<bool>("only_there");  // not in the other row
        QTest::newRow("background") << "Background" << true << -1 << false << false;
        QTest::newRow("text") << "Text" << true << 1 << true << true;
        QTest::newRow("selection") << "selection" << true << 0 << false << true;
        QTest::newRow("selection without focus") << "Non-Focus-Selection" << false << 0 << false << true;
        QTest::newRow("selected text") << "Selection-Text" << true << 0 << true << true;
        QTest::newRow("lines between rows") << "row-divider" << true << 1 << false << false;
    }
    void colours() {
        QFETCH(QString, option);
        QFETCH(bool, focused);
        QFETCH(int, row);
        QFETCH(bool, in_text);
        QFETCH(bool, only_there);
        // Full blocks, which show their colour without the blending of letters' edges.
        for (int added = 1; added <= 2; ++added) ColumnBoxAdd(*gui.app, "box", 1, added, 20, "\u2588\u2588\u2588");
        // Index 0 is selected and index 1 is not, so a colour can be looked for in one and ruled
        // out in the other.
        ColumnBoxSelect(*gui.app, "box", 1);
        QWidget* window = box->window();
        window->activateWindow();
        // A widget gets keyboard focus only in an active window, so without this wait the focus
        // check below could fail.
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (focused) box->setFocus();
        else box->clearFocus();
        QCOMPARE(box->hasFocus(), focused);
        QColor chosen(10, 200, 30);
        ColumnBoxColor(*gui.app, "box", option.toStdString(), chosen.red(), chosen.green(), chosen.blue());
        QImage image = box->viewport()->grab().toImage();
        auto area_of = [&](int shown) {
            // Two rows of 20 pixels end at y 40, so the area from y 60 down shows bare background.
            QRect cell = shown < 0 ? QRect(0, 60, 100, 40) : box->visualRect(box->model()->index(shown, 0));
            return in_text ? cell.adjusted(8, 3, -80, -3) : cell;
        };
        QVERIFY(shows_colour(image, area_of(row), chosen));
        // 1 - row swaps rows 0 and 1. For the background, with row -1, it would give 2, which is
        // no row, so only_there has to be false there.
        if (only_there) QVERIFY(!shows_colour(image, area_of(1 - row), chosen));
    }

    // A text too long for its column is shortened within it, not drawn across the next one.
    void long_texts_stay_in_their_column() {
        ColumnBoxAdd(*gui.app, "box", 1, 1, 20, std::string(200, 'W'));
        QImage image = box->viewport()->grab().toImage();
        QRect name = box->visualRect(box->model()->index(0, 0));
        // Starts 5 pixels before the column's right edge and covers the 80 of Size; the smaller
        // height keeps it clear of the line between rows.
        QRect beyond(name.right() - 5, name.top() + 2, 5 + box->columnWidth(1), name.height() - 5);
        // Makes sure that the text was drawn at all, as the next check would also pass on an empty
        // cell.
        QVERIFY(shows_colour(image, name, Qt::black));
        QVERIFY(!shows_colour(image, beyond, Qt::black));
    }

    // A program that fills a box row by row (one call each, with Qt's events between them) does
    // not wait for a painting of the box per row; the box paints the rows soon after.
    void filling_paints_at_a_pace() {
        QVERIFY(QTest::qWaitForWindowExposed(box->window()));
        QTRY_VERIFY(box->updatesEnabled());
        PaintCounter paints;
        // The counter watches the viewport because a scroll area's paint events go there and not
        // to the box.
        box->viewport()->installEventFilter(&paints);
        for (int row = 1; row <= 500; ++row) {
            ColumnBoxAdd(*gui.app, "box", 1, row, 20, "row");
            QCoreApplication::processEvents();
        }
        // Fewer than 50 paintings for 500 rows is under one for every ten rows, though events were
        // handled after each.
        QVERIFY2(paints.count < 50, qPrintable(QString("%1 paintings").arg(paints.count)));
        int before = paints.count;
        // One more painting has to come after the loop, so the rows held back do reach the screen.
        QTRY_VERIFY(paints.count > before);
    }

    // Whatever the window's layout, a column box stretches with its parent.
    void box_follows_every_side() {
        WindowSet(*gui.app, "ResizeTo", 399, 299, "Main");
        SetLayout(*gui.app, "none", "Main");
        FileBox(*gui.app, {10, 10, 109, 109}, "other", false, "", "Main");
        QWidget* other = gui.app->find_control<ColumnBox>("other", "COLUMNBOX");
        WindowSet(*gui.app, "ResizeTo", 499, 399, "Main");
        // The window grew by 100 each way, so the lower right corner goes from 109, 109 to 209,
        // 209 while the upper left stays at 10, 10.
        QCOMPARE(other->geometry(), QRect(QPoint(10, 10), QPoint(209, 209)));
    }

    void failures_data() {
        // The number is an index into the list in failures, so the numbers here and the order
        // there must be kept in step.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such box") << 0 << "\"nothing\" is not of type COLUMNBOX";
        QTest::newRow("removing a row that is not there") << 1 << "Row not found";
        QTest::newRow("reading a row that is not there") << 2 << "Row not found";
        QTest::newRow("selecting a row that is not there") << 3 << "Row not found";
        QTest::newRow("reading a column that is not there") << 4 << "Column not found";
        QTest::newRow("setting a column that is not there") << 5 << "Column not found";
        QTest::newRow("setting column 0") << 6 << "Column not found";
        QTest::newRow("an unknown colour") << 7 << "Invalid option";
        QTest::newRow("a parent that is no view") << 8 << "\"box\" is not of type VIEW";
    }
    void failures() {
        QFETCH(int, operation);
        QFETCH(QString, message);
        ColumnBoxAdd(*gui.app, "box", 1, 1, 20, "only");
        // Reading row 0 fails although adding at row 0 makes a row, and a column number outside
        // the box fails for both reading and setting.
        const std::function<void()> operations[] = {
            [&] { ColumnBoxCount(*gui.app, "nothing"); },
            [&] { ColumnBoxRemove(*gui.app, "box", 2); },
            [&] { ColumnBoxGet(*gui.app, "box", 1, 0); },
            [&] { ColumnBoxSelect(*gui.app, "box", 2); },
            [&] { ColumnBoxGet(*gui.app, "box", 3, 1); },
            [&] { ColumnBoxAdd(*gui.app, "box", 3, 1, 20, "x"); },
            [&] { ColumnBoxAdd(*gui.app, "box", 0, 1, 20, "x"); },
            [&] { ColumnBoxColor(*gui.app, "box", "border", 1, 2, 3); },
            [&] { FileBox(*gui.app, {0, 0, 9, 9}, "inner", false, "", "box"); },
        };
        QCOMPARE(failure_of(operations[operation]), message);
    }

private:
    void fill(int rows) {
        for (int row = 1; row <= rows; ++row) ColumnBoxAdd(*gui.app, "box", 1, row, 20, "row " + std::to_string(row));
        // Empties the queue, so that the texts a test reads come from its own actions.
        gui.app->GetMessageString();
    }
    // The row is an index from 0. The point is in viewport coordinates and can be clicked only
    // while the row is scrolled into view.
    QPoint row_centre(int row) const { return box->visualRect(box->model()->index(row, 0)).center(); }
    void click_row(int row) { QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, row_centre(row)); }
    // The last pixel inside the column, where a press takes hold of the border to resize instead
    // of moving the title.
    static QPoint border_of(QHeaderView* titles, int column) {
        return QPoint(titles->sectionViewportPosition(column) + titles->sectionSize(column) - 1, titles->height() / 2);
    }
    // Moves in four steps, so that the header sees the pointer travel with the button down. The
    // last step goes to the end point itself, since whole-pixel steps would miss it for a distance
    // that 4 does not divide, such as 30.
    static void drag(QHeaderView* titles, QPoint from, QPoint to) {
        QWidget* target = titles->viewport();
        QTest::mousePress(target, Qt::LeftButton, {}, from);
        QPoint step = (to - from) / 4;
        for (int part = 1; part <= 4; ++part) QTest::mouseMove(target, part == 4 ? to : from + step * part);
        QTest::mouseRelease(target, Qt::LeftButton, {}, to);
    }
    // Opens the menu of the titles and chooses the entry of that title, as the user does.
    static void choose_from_title_menu(QHeaderView* titles, const QString& title) {
        // Has to be set before the menu opens: sending the event does not return until the menu is
        // closed, and the timer fires from the event loop that runs meanwhile.
        QTimer::singleShot(0, [title] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                if (action->text() == title) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), titles->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(titles->viewport(), &event);
    }

    GuiFixture gui;
    ColumnBox* box = nullptr;
};

QTEST_MAIN(ColumnsTest)
#include "columns_test.moc"
