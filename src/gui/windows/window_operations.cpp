// The window operations of the application object.
#include <QGuiApplication>
#include <QScreen>

#include "builtins/integers.h"
#include "gui/app/vek_interface.h"
#include "gui/option_words.h"
#include "gui/windows/geometry.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"
#include "gui/windows/vek_window.h"

void VekInterface::OpenWindow(const Rect& frame, const std::string& id, const std::string& title) {
    auto* window = new VekWindow(id, queue_.open_window());
    window->setWindowTitle(QString::fromStdString(title));
    window->setGeometry(to_qrect(frame));
    auto* view = new VekView(id, window);
    view->setGeometry(window->rect());
    ResizeFollower::attach(view, resizing::follow_all);
    registry_.AddView(id, view);
    windows_.push_back(window);
    window->show();
}

int VekInterface::CloseWindow(const std::string& id) {
    VekWindow* window = window_of(find_view(id));
    RemoveView(window);
    std::erase(windows_, window);
    queue_.close_window(window->shared_texts());
    delete window;
    return 1;
}

void VekInterface::SetLayout(const std::string& layout, const std::string& id) {
    window_of(find_view(id))->set_layout(parse_layout(layout));
}

void VekInterface::WindowSet(const std::string& option, const std::string& value, const std::string& id) {
    VekWindow* window = window_of(find_view(id));
    if (has_word(option, "Flags")) {
        window->set_flags(parse_flags(value));
    } else if (has_word(option, "Look")) {
        if (auto look = parse_look(value)) window->set_look(*look);
    } else if (has_word(option, "Feel")) {
        if (auto feel = parse_feel(value)) window->set_feel(*feel);
    } else if (has_word(option, "Title")) {
        window->setWindowTitle(QString::fromStdString(value));
    } else {
        ErrorGen("Unknown option");
    }
}

void VekInterface::WindowSet(const std::string& option, const std::string& id) {
    VekWindow* window = window_of(find_view(id));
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
        ErrorGen("Unknown option");
    }
}

void VekInterface::WindowSet(const std::string& option, double x, double y, const std::string& id) {
    VekWindow* window = window_of(find_view(id));
    int first = to_int32(x), second = to_int32(y);
    if (has_word(option, "ResizeTo")) window->resize_to(first, second);
    else if (has_word(option, "MoveTo")) window->move_to(first, second);
    else if (has_word(option, "MinimumTo")) window->set_minimum(first, second);
    else if (has_word(option, "MaximumTo")) window->set_maximum(first, second);
    else ErrorGen("Unknown option");
}

void VekInterface::WindowShow(const std::string& id) { window_of(find_view(id))->setUpdatesEnabled(true); }

void VekInterface::WindowHide(const std::string& id) { window_of(find_view(id))->setUpdatesEnabled(false); }

int VekInterface::WindowGet(const std::string& id, const std::string& option) {
    VekWindow* window = window_of(find_view(id));
    QRect frame = window->geometry();
    if (has_word(option, "position-x")) return frame.x();
    if (has_word(option, "position-y")) return frame.y();
    if (has_word(option, "minimum-width")) return window->minimum_width();
    if (has_word(option, "minimum-height")) return window->minimum_height();
    if (has_word(option, "maximum-width")) return window->maximum_width();
    if (has_word(option, "maximum-height")) return window->maximum_height();
    if (has_word(option, "width")) return to_extent(frame.width());
    if (has_word(option, "height")) return to_extent(frame.height());
    return -1;
}

int VekInterface::DesktopParam(bool width) {
    QSize screen = QGuiApplication::primaryScreen()->size();
    return width ? screen.width() : screen.height();
}
