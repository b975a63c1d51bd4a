/*
 * Carries out a program's window commands on VekWindow objects. Opening a window also creates a
 * drawing view with the same identifier and registers it. Later operations look up a view by
 * identifier and act on the window around it, so the identifier of a nested view reaches the
 * window too. Option words match anywhere in a text, so where one word contains another, the
 * longer is tested first. The table at the end ties the functions to their commands.
 */
#include "gui/windows/window_operations.h"

#include <QGuiApplication>
#include <QScreen>

#include "gui/api/option_words.h"
#include "gui/app/gui_handlers.h"
#include "gui/app/vek_interface.h"
#include "gui/windows/geometry.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"

void OpenWindow(VekInterface& app, const Rect& frame, const std::string& id, const std::string& title) {
    auto* window = new VekWindow(id, app.queue().open_window());
    window->setWindowTitle(QString::fromStdString(title));
    window->setGeometry(to_qrect(frame));
    auto* view = new VekView(id, window);
    // A child's geometry is relative to its parent, so rect(), which starts at 0,0, makes the view
    // fill the window. It is read after setGeometry to get the final size.
    view->setGeometry(window->rect());
    ResizeFollower::attach(view, resizing::follow_all);
    app.registry().AddView(id, view);
    app.add_window(window);
    // The window's keys go to its drawing view until the user clicks or tabs elsewhere.
    view->setFocus();
    window->show();
}

// Any view inside the window can name it; the whole window closes, not just that view.
int CloseWindow(VekInterface& app, const std::string& id) {
    VekWindow* window = app.window_of(app.find_view(id));
    app.remove_children(window);
    app.forget_window(window);
    // The shared texts are read from the window, so this must come before the delete, and the
    // window must still exist after forget_window.
    app.queue().close_window(window->shared_texts());
    delete window;
    return 1;
}

void SetLayout(VekInterface& app, const std::string& layout, const std::string& id) {
    app.window_of(app.find_view(id))->set_layout(parse_layout(layout));
}

void WindowSet(VekInterface& app, const std::string& option, const std::string& value, const std::string& id) {
    VekWindow* window = app.window_of(app.find_view(id));
    if (has_word(option, "Flags")) {
        // Parsing starts with every flag false, so the value must list all flags that are to hold:
        // "Not-Zoomable" alone passes not_closable as false.
        window->set_flags(parse_flags(value));
    } else if (has_word(option, "Look")) {
        // An unknown look, like an unknown feel below, changes nothing and raises no error.
        if (auto look = parse_look(value)) window->set_look(*look);
    } else if (has_word(option, "Feel")) {
        if (auto feel = parse_feel(value)) window->set_feel(*feel);
    } else if (has_word(option, "Title")) {
        window->setWindowTitle(QString::fromStdString(value));
    } else {
        VekInterface::ErrorGen("Unknown option");
    }
}

// Maximize and minimize are toggles: a second call restores the normal size. "deactivate" contains
// "activate" and must be tested first, or it would raise the window.
void WindowSet(VekInterface& app, const std::string& option, const std::string& id) {
    VekWindow* window = app.window_of(app.find_view(id));
    if (has_word(option, "maximize")) {
        window->isMaximized() ? window->showNormal() : window->showMaximized();
    } else if (has_word(option, "minimize")) {
        window->isMinimized() ? window->showNormal() : window->showMinimized();
    } else if (has_word(option, "deactivate")) {
        // Qt can not give the focus away; sending the window behind the others comes closest.
        window->lower();
    } else if (has_word(option, "activate")) {
        window->raise();
        window->activateWindow();
    } else {
        VekInterface::ErrorGen("Unknown option");
    }
}

void WindowSet(VekInterface& app, const std::string& option, double x, double y, const std::string& id) {
    VekWindow* window = app.window_of(app.find_view(id));
    int first = to_extent_within_qt(x), second = to_extent_within_qt(y);
    if (has_word(option, "ResizeTo")) window->resize_to(first, second);
    else if (has_word(option, "MoveTo")) window->move_to(first, second);
    else if (has_word(option, "MinimumTo")) window->set_minimum(first, second);
    else if (has_word(option, "MaximumTo")) window->set_maximum(first, second);
    else VekInterface::ErrorGen("Unknown option");
}

// Switches painting only: Qt schedules a repaint when updates are enabled again.
void WindowShow(VekInterface& app, const std::string& id) { app.window_of(app.find_view(id))->setUpdatesEnabled(true); }

// The window stays open and in place; Qt stops repainting it and its children until WindowShow.
void WindowHide(VekInterface& app, const std::string& id) { app.window_of(app.find_view(id))->setUpdatesEnabled(false); }

int WindowGet(VekInterface& app, const std::string& id, const std::string& option) {
    VekWindow* window = app.window_of(app.find_view(id));
    // Qt's geometry() leaves out the title bar and borders, so position and size describe the
    // inner area.
    QRect frame = window->geometry();
    if (has_word(option, "position-x")) return frame.x();
    if (has_word(option, "position-y")) return frame.y();
    if (has_word(option, "minimum-width")) return window->minimum_width();
    if (has_word(option, "minimum-height")) return window->minimum_height();
    if (has_word(option, "maximum-width")) return window->maximum_width();
    if (has_word(option, "maximum-height")) return window->maximum_height();
    // Must follow the longer words: "minimum-width" also contains "width" and would otherwise
    // return the current width.
    if (has_word(option, "width")) return to_extent(frame.width());
    if (has_word(option, "height")) return to_extent(frame.height());
    // An unknown option yields -1 here, where WindowSet reports an error.
    return -1;
}

// Measures the whole primary screen, including areas taken by panels, in Qt's device-independent
// pixels.
int DesktopParam(VekInterface&, bool width) {
    QSize screen = QGuiApplication::primaryScreen()->size();
    return width ? screen.width() : screen.height();
}

const GuiHandler window_handlers[] = {
    GUI_STATEMENT(cOPENWIN, OpenWindow),
    GUI_STATEMENT(cCLOSEWIN, CloseWindow),
    GUI_STATEMENT(cSETLAYOUT, SetLayout),
    GUI_STATEMENT(cWINSET1, WindowSet),
    GUI_STATEMENT(cWINSET3, WindowSet),
    GUI_STATEMENT(cWINSET4, WindowSet),
    GUI_STATEMENT(cWINSHOW, WindowShow),
    GUI_STATEMENT(cWINHIDE, WindowHide),
    GUI_FUNCTION(fWINDOW_GET, WindowGet),
    GUI_QUERY(qDESKTOP_WIDTH, DesktopParam),
    GUI_QUERY(qDESKTOP_HEIGHT, DesktopParam),
};
VEK_REGISTER_GUI_HANDLERS(window_handlers);
