// The application object's window and view operations on the offscreen platform: window options
// as Qt sees them, layouts on resize, the texts queued for message$, and the metrics.
#include <QApplication>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <memory>

#include "gui/app/gui_error.h"
#include "gui/app/vek_interface.h"
#include "gui/windows/vek_window.h"
#include "gui/windows/view_operations.h"
#include "gui/windows/window_operations.h"

namespace {

// Finds a window by its Qt object name, which is the id passed to OpenWindow. Gives null when no
// top-level widget has that name.
QWidget* top_level(const char* id) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == id) return widget;
    return nullptr;
}

// Drags the files onto the widget and lets go, as the platform reports it.
void drop_files(QWidget* target, const QStringList& paths) {
    // Both events hold only a pointer to this object. It may live on the stack because sendEvent
    // delivers at once and returns after the handler is done.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    // The enter event has to come first: Qt hands a drop only to a widget that has accepted the
    // drag.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

}  // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name without that ending. The tests drive the free window and view functions through app,
// then check either the Qt widgets behind them or the texts that GetMessageString returns.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so a flag or look
    // set by one row does not reach the next.
    void init() {
        app = std::make_unique<VekInterface>();
        // The rectangle names its first and last pixel, both included: 100 to 299 is 200 wide and
        // 100 to 199 is 100 high.
        OpenWindow(*app, {100, 100, 299, 199}, "Main", "Main");
        window = qobject_cast<VekWindow*>(top_level("Main"));
        // When this check fails Qt Test skips the test function, so the tests can use window
        // without a null check.
        QVERIFY(window);
    }
    void cleanup() { app.reset(); }

    void opens_window_with_its_view() {
        QCOMPARE(window->windowTitle(), QString("Main"));
        QCOMPARE(window->geometry(), QRect(100, 100, 200, 100));
        // The view carries the same id as its window. findChild does not consider the window
        // itself, so this can only be the view.
        QWidget* view = window->findChild<QWidget*>("Main");
        QVERIFY(view);
        QCOMPARE(view->geometry(), window->rect());
        // ResizeTo also takes the last pixel, not the size: 299 and 149 make 300 by 150, and the
        // view is expected to fill that.
        WindowSet(*app, "ResizeTo", 299, 149, "Main");
        QCOMPARE(view->geometry(), QRect(0, 0, 300, 150));
    }

    // The words may be in any case and may be separated by commas or blanks. The three booleans
    // say which buttons must remain.
    void flags_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("zoomable");
        QTest::addColumn<bool>("minimizable");
        QTest::newRow("one word") << "Not-Closable" << false << true << true;
        QTest::newRow("two words, any case") << "not-closable, NOT-ZOOMABLE" << false << false << true;
        QTest::newRow("all three") << "Not-Minimizable Not-Zoomable Not-Closable" << false << false << false;
        // Reset cancels the other word even though that word comes after it, so all three buttons
        // remain.
        QTest::newRow("reset wins") << "Reset, Not-Closable" << true << true << true;
    }
    void flags() {
        QFETCH(QString, words);
        QFETCH(bool, closable);
        QFETCH(bool, zoomable);
        QFETCH(bool, minimizable);
        WindowSet(*app, "Flags", words.toStdString(), "Main");
        Qt::WindowFlags flags = window->windowFlags();
        // Without CustomizeWindowHint Qt gives the window its usual buttons, and a missing button
        // hint then means nothing. A button counts as gone only when the hint is set and its own
        // flag is not: for Not-Closable, !true || false gives false.
        bool customised = flags.testFlag(Qt::CustomizeWindowHint);
        QCOMPARE(!customised || flags.testFlag(Qt::WindowCloseButtonHint), closable);
        QCOMPARE(!customised || flags.testFlag(Qt::WindowMaximizeButtonHint), zoomable);
        QCOMPARE(!customised || flags.testFlag(Qt::WindowMinimizeButtonHint), minimizable);
        // Qt hides a widget when its window flags change, so the window must have been shown again
        // afterwards.
        QVERIFY(window->isVisible());
    }

    void not_resizable_holds_size_but_program_resizes() {
        WindowSet(*app, "Flags", "Not-H-Resizable", "Main");
        // The lock works by making Qt's minimum and maximum width equal to the current width. The
        // height is left free, as its maximum far above 100 shows.
        QCOMPARE(window->minimumWidth(), 200);
        QCOMPARE(window->maximumWidth(), 200);
        QCOMPARE(window->maximumHeight(), 3001);
        // The program may still resize: the width becomes 249 + 1 = 250 and the lock moves along
        // with it.
        WindowSet(*app, "ResizeTo", 249, 99, "Main");
        QCOMPARE(window->width(), 250);
        QCOMPARE(window->maximumWidth(), 250);
        // WindowGet reports the window's own minimum, not the 250 that the lock has put into Qt.
        QCOMPARE(WindowGet(*app, "Main", "minimum-width"), 10);
    }

    // A hint of 0 means that the row checks only the window type.
    void looks_data() {
        QTest::addColumn<QString>("look");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("hint");
        QTest::newRow("floating") << "Floating" << int(Qt::Tool) << 0;
        QTest::newRow("modal") << "modal" << int(Qt::Dialog) << 0;
        QTest::newRow("no border") << "No-Border" << int(Qt::Window) << int(Qt::FramelessWindowHint);
        QTest::newRow("bordered") << "Bordered" << int(Qt::Window) << int(Qt::CustomizeWindowHint);
        // Floating alone would give Qt::Tool, so Qt::Window here shows that the second word had no
        // effect.
        QTest::newRow("first word wins") << "Titled, Floating" << int(Qt::Window) << 0;
        QTest::newRow("unknown look changes nothing") << "Shiny" << int(Qt::Window) << 0;
    }
    void looks() {
        QFETCH(QString, look);
        QFETCH(int, type);
        QFETCH(int, hint);
        WindowSet(*app, "Look", look.toStdString(), "Main");
        // The types are compared whole because their bits overlap: Qt::Tool contains the bits of
        // Qt::Dialog, so testing for a flag could not tell the two apart.
        QCOMPARE(int(window->windowType()), type);
        if (hint) QVERIFY(window->windowFlags().testFlag(Qt::WindowType(hint)));
    }

    // Qt has no modality wider than the application. Modal-All therefore differs from Modal-App
    // only by staying on top, and Floating-All is an ordinary window on top where Floating-App is
    // a tool window.
    void feels_data() {
        QTest::addColumn<QString>("feel");
        QTest::addColumn<int>("modality");
        QTest::addColumn<bool>("on_top");
        QTest::addColumn<int>("type");
        QTest::newRow("normal") << "Normal" << int(Qt::NonModal) << false << int(Qt::Window);
        QTest::newRow("modal to the application") << "Modal-App" << int(Qt::ApplicationModal) << false << int(Qt::Window);
        QTest::newRow("modal to all") << "modal-all" << int(Qt::ApplicationModal) << true << int(Qt::Window);
        QTest::newRow("floating over the application") << "Floating-App" << int(Qt::NonModal) << false << int(Qt::Tool);
        QTest::newRow("floating over all") << "Floating-All" << int(Qt::NonModal) << true << int(Qt::Window);
    }
    void feels() {
        QFETCH(QString, feel);
        QFETCH(int, modality);
        QFETCH(bool, on_top);
        QFETCH(int, type);
        WindowSet(*app, "Feel", feel.toStdString(), "Main");
        QCOMPARE(int(window->windowModality()), modality);
        QCOMPARE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on_top);
        QCOMPARE(int(window->windowType()), type);
        QVERIFY(window->isVisible());
    }

    // The same call toggles: on a minimized window it restores.
    void minimize_twice_restores() {
        WindowSet(*app, "minimize", "Main");
        QVERIFY(window->isMinimized());
        WindowSet(*app, "minimize", "Main");
        QVERIFY(!window->isMinimized());
    }

    // Hiding only switches off Qt's updates. The window stays on the screen, so isVisible remains
    // true throughout.
    void hide_suspends_drawing() {
        WindowHide(*app, "Main");
        QVERIFY(!window->updatesEnabled());
        QVERIFY(window->isVisible());
        WindowShow(*app, "Main");
        QVERIFY(window->updatesEnabled());
    }

    // The window 0,0 to 199,99 grows by 100 by 60 pixels; the view 10,10 to 49,29 moves as its
    // layout says.
    void layout_on_resize_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QRect>("after");
        // Both edges move by the full growth: 10 + 100 = 110 and 49 + 100 = 149 across, 10 + 60 =
        // 70 and 29 + 60 = 89 down. The size stays the same.
        QTest::newRow("standard follows right and bottom") << "standard" << QRect(QPoint(110, 70), QPoint(149, 89));
        // With all four sides held, the left and top edges stay and the others follow, so the view
        // stretches.
        QTest::newRow("all") << "All" << QRect(QPoint(10, 10), QPoint(149, 89));
        QTest::newRow("none") << "none" << QRect(QPoint(10, 10), QPoint(49, 29));
        QTest::newRow("left and top") << "left, top" << QRect(QPoint(10, 10), QPoint(49, 29));
        // Left and right together stretch the width. Bottom without top moves the view down at its
        // old height.
        QTest::newRow("left and right, bottom") << "left, right, bottom" << QRect(QPoint(10, 70), QPoint(149, 89));
        QTest::newRow("right, top and bottom") << "right, top, bottom" << QRect(QPoint(110, 10), QPoint(149, 89));
        // A centred view moves by half the growth, 50 across and 30 down: 10 becomes 60 and 40, 49
        // becomes 99 and 29 becomes 59.
        QTest::newRow("centres") << "h-center, v-center" << QRect(QPoint(60, 40), QPoint(99, 59));
    }
    void layout_on_resize() {
        QFETCH(QString, layout);
        QFETCH(QRect, after);
        WindowSet(*app, "ResizeTo", 199, 99, "Main");
        // The layout must be set before the view is made, since a view keeps the layout that was
        // current at its creation.
        SetLayout(*app, layout.toStdString(), "Main");
        View(*app, {10, 10, 49, 29}, "v", "Main");
        QWidget* view = window->findChild<QWidget*>("v");
        QCOMPARE(view->geometry(), QRect(QPoint(10, 10), QPoint(49, 29)));
        WindowSet(*app, "ResizeTo", 299, 159, "Main");
        QCOMPARE(view->geometry(), after);
    }

    void layout_applies_only_to_later_views() {
        View(*app, {10, 10, 49, 29}, "before", "Main");
        SetLayout(*app, "none", "Main");
        View(*app, {10, 10, 49, 29}, "after", "Main");
        WindowSet(*app, "ResizeTo", 299, 159, "Main");
        // Made before any SetLayout call, this view moves as under the standard layout: 10 + 100
        // and 10 + 60.
        QCOMPARE(window->findChild<QWidget*>("before")->geometry().topLeft(), QPoint(110, 70));
        QCOMPARE(window->findChild<QWidget*>("after")->geometry().topLeft(), QPoint(10, 10));
    }

    // Closing a window through Qt does not close it but queues a text. Texts come out in the order
    // the windows were opened, so Main precedes Second although Second was closed first, and
    // repeated requests are kept.
    void close_box_queues_requests_in_window_order() {
        OpenWindow(*app, {0, 0, 99, 99}, "Second", "Second");
        QWidget* second = top_level("Second");
        second->close();
        window->close();
        window->close();
        QCOMPARE(app->GetMessageString(), std::string("Main:_QuitRequested|Main:_QuitRequested|Second:_QuitRequested|"));
        QVERIFY(window->isVisible());
        // Reading takes the texts out of the queue, so a second read finds nothing.
        QCOMPARE(app->GetMessageString(), std::string());
        second->close();
        // Closing the window for real also discards its unread request.
        QCOMPARE(CloseWindow(*app, "Second"), 1);
        QCOMPARE(app->GetMessageString(), std::string());
    }

    // Unlike a window's close requests, repeated quit requests to the application merge into one
    // text, which comes before those of the windows.
    void quit_request_is_queued_once() {
        for (int request = 0; request < 2; ++request) {
            QEvent quit(QEvent::Quit);
            QApplication::sendEvent(qApp, &quit);
        }
        window->close();
        QCOMPARE(app->GetMessageString(), std::string("_QuitRequested|Main:_QuitRequested|"));
        QVERIFY(window->isVisible());
    }

    void drops_on_a_drop_zone() {
        View(*app, {0, 0, 49, 49}, "zone", "Main");
        QWidget* zone = window->findChild<QWidget*>("zone");
        // Until DropZone is called for the view, a drop leaves no text.
        drop_files(zone, {"/tmp/ignored"});
        QCOMPARE(app->GetMessageString(), std::string());
        DropZone(*app, "zone");
        drop_files(zone, {"/tmp/one", "/tmp/two"});
        // Each file gives its own text. The window's request comes out before those of its view,
        // although it was made after the drop.
        window->close();
        QCOMPARE(app->GetMessageString(),
                 std::string("Main:_QuitRequested|zone:_Dropped:/tmp/one|zone:_Dropped:/tmp/two|"));
        // A second drop before the texts are read follows the first.
        drop_files(zone, {"/tmp/first"});
        drop_files(zone, {"/tmp/second"});
        QCOMPARE(app->GetMessageString(), std::string("zone:_Dropped:/tmp/first|zone:_Dropped:/tmp/second|"));
    }

    // The operation number is an index into the array in the test function, so rows and array
    // entries must be changed together.
    void failures_name_what_went_wrong_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown view") << 0 << "\"nothing\" is not of type VIEW";
        QTest::newRow("unknown window option") << 1 << "Unknown option";
        QTest::newRow("unknown resize option") << 2 << "Unknown option";
        QTest::newRow("removing a window's own view") << 3 << "Unable to lock window";
    }
    void failures_name_what_went_wrong() {
        QFETCH(int, operation);
        QFETCH(QString, message);
        // The calls are wrapped so that only the chosen one runs, and inside the try block.
        // WindowSet is tried with a text value and with two numbers, as both forms must refuse an
        // unknown option.
        const std::function<void()> operations[] = {
            [&] { View(*app, {0, 0, 9, 9}, "v", "nothing"); },
            [&] { WindowSet(*app, "Colour", "red", "Main"); },
            [&] { WindowSet(*app, "GrowTo", 1, 2, "Main"); },
            [&] { WindowClear(*app, "Main"); },
        };
        try {
            operations[operation]();
            QFAIL("the operation did not fail");
        } catch (const GuiError& error) {
            QCOMPARE(QString(error.what()), message);
        }
    }

    void metrics() {
        QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(DesktopParam(*app, true), screen.width());
        QCOMPARE(DesktopParam(*app, false), screen.height());
        // With no menu bar the result is -1, not 0.
        QCOMPARE(MenuHeight(*app), -1);
        // The view is the bar's parent and deletes it.
        auto* bar = new QMenuBar(window->findChild<QWidget*>("Main"));
        bar->setObjectName("menubar");
        bar->setGeometry(0, 0, 200, 22);
        // The result is the last pixel row, as with rectangles: a bar 22 high gives 21.
        QCOMPARE(MenuHeight(*app), 21);
    }

private:
    std::unique_ptr<VekInterface> app;
    // Not owned here; init looks it up anew for each test.
    VekWindow* window = nullptr;
};

// Supplies a main that creates the QApplication and runs the slots. The .moc include below is
// needed because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
