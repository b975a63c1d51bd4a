// Controls and views given rectangles far larger than any window: each keeps its left and top edges
// and is no larger than its window can ever be, and neither is anything inside it, so that no
// statement makes Qt or the style allocate pixels for a size that never shows.
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

#include "gui/columns/columnbox_operations.h"
#include "gui/containers/containers_operations.h"
#include "gui/controls/button_operations.h"
#include "gui/controls/text_control_operations.h"
#include "gui/lists/drop_box_operations.h"
#include "gui/lists/list_box_operations.h"
#include "gui/lists/tree_box_operations.h"
#include "gui/text/text_operations.h"
#include "gui/values/values_operations.h"
#include "gui/windows/view_operations.h"
#include "gui_fixture.h"

using Make = std::function<void(VekInterface&, const Rect&)>;
// Lets QVariant hold these types, which the columns of a Qt Test data table and QFETCH need in
// order to carry them.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Rect)

namespace {

// Infinity has no whole-number value, so a control has to limit it before it can make a pixel size
// of it.
const float infinite = std::numeric_limits<float>::infinity();

}  // namespace

// Each data row holds a function that makes one control or view, and the rectangle to give it. A
// single test body can so serve every kind: it calls the function on a newly opened window and
// then measures the widgets Qt ended up with.
class ChildGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { gui.open(); }
    void cleanup() { gui.close(); }

    void huge_children_fit_their_window_data() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<Rect>("frame");
        // The numbers are left, top, right and bottom. 1e19f is finite but more than a 64-bit
        // signed integer can hold (about 9.2e18), so converting to a wider integer first would not
        // help; infinity tries the same with a value that is not finite.
        const Rect wide{10, 10, infinite, 30}, long_and_wide{5, 5, 1e19f, 50}, tall{100, 0, 199, 1e19f},
            both{0, 0, 1e19f, 1e19f};
        auto row = [](const char* name, Make make, Rect frame) { QTest::newRow(name) << make << frame; };
        row("button", [](VekInterface& app, const Rect& f) { CreateButton(app, f, "c", "Go", "Main"); }, wide);
        row("view", [](VekInterface& app, const Rect& f) { View(app, f, "c", "Main"); }, long_and_wide);
        row("drop box", [](VekInterface& app, const Rect& f) { CreateDropBox(app, f, "c", "Pick", "Main"); }, tall);
        row("list box", [](VekInterface& app, const Rect& f) { CreateListBox(app, f, "c", 3, "Main"); }, both);
        row("tree box", [](VekInterface& app, const Rect& f) { TreeBox1(app, f, "c", 3, "Main"); }, both);
        row("column box", [](VekInterface& app, const Rect& f) { FileBox(app, f, "c", true, "", "Main"); }, both);
        row("text edit", [](VekInterface& app, const Rect& f) { TextEdit(app, f, "c", 3, "Main"); }, both);
        row("text control", [](VekInterface& app, const Rect& f) { CreateTextControl(app, f, "c", "Name", "", "Main"); }, wide);
        row("slider", [](VekInterface& app, const Rect& f) { Slider(app, f, "c", "Volume", 0, 100, "Main"); }, wide);
        row("box view", [](VekInterface& app, const Rect& f) { BoxView(app, f, "c", "Box", 1, "Main"); }, both);
        row("tab view", [](VekInterface& app, const Rect& f) { Tab(app, f, "c", "", "Main"); }, both);
        row("split view", [](VekInterface& app, const Rect& f) { SplitView(app, f, "c", 1, 0, "Main"); }, both);
        row("stack view", [](VekInterface& app, const Rect& f) { StackViews(app, f, "c", 2, "Main"); }, both);
    }
    void huge_children_fit_their_window() {
        QFETCH(Make, make);
        QFETCH(Rect, frame);
        make(*gui.app, frame);
        // The bound is the largest size the window may ever take, not its present one, because the
        // user can still enlarge it.
        const QSize most = gui.window->maximumSize();
        const QList<QWidget*> children = gui.main_view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The direct child is the control itself, and there must be just one for front() to be the
        // right widget. The loop below searches at every depth, so it also measures the parts
        // inside the control.
        QCOMPARE(children.size(), 1);
        QCOMPARE(children.front()->pos(), QPoint(static_cast<int>(frame.left), static_cast<int>(frame.top)));
        for (QWidget* widget : gui.main_view->findChildren<QWidget*>()) {
            QVERIFY2(widget->width() <= most.width() && widget->height() <= most.height(),
                     qPrintable(QString("%1 is %2 by %3").arg(widget->metaObject()->className()).arg(widget->width()).arg(widget->height())));
        }
    }

private:
    GuiFixture gui;
};

QTEST_MAIN(ChildGeometryTest)
#include "child_geometry_test.moc"
