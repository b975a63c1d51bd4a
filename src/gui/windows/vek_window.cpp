/*
 * Keeps a program's window settings in fields and derives the Qt window from them. Each setter
 * stores its value and then has the size limits, the window kind or both worked out afresh from
 * all the fields, so the order of the setters doesn't matter for the kind. Closing goes another
 * way: the close box and a rebuilt native window both only queue an event text for the program.
 */
#include "gui/windows/vek_window.h"

#include <QCloseEvent>

#include "gui/app/identifiers.h"
#include "gui/app/window_texts.h"
#include "gui/windows/geometry.h"
#include "gui/windows/resizing_mode.h"

namespace {
// A window opens with these size limits in both directions.
constexpr int opening_minimum = 10;
// Like all limits here these are extents, one less than the pixels: 10 and 3000 allow 11 to 3001
// pixels.
constexpr int opening_maximum = 3000;
}  // namespace

VekWindow::VekWindow(const std::string& id, std::shared_ptr<WindowTexts> texts)
    : id_(id),
      texts_(std::move(texts)),
      layout_(resizing::standard),
      minimum_width_(opening_minimum),
      minimum_height_(opening_minimum),
      maximum_width_(opening_maximum),
      maximum_height_(opening_maximum) {
    set_identifier(this, id);
    apply_size_limits(size());
}

void VekWindow::set_flags(const WindowFlagWords& flags) {
    flags_ = flags;
    apply_size_limits(size());
    apply_window_kind();
}

void VekWindow::set_look(WindowLook look) {
    look_ = look;
    apply_window_kind();
}

void VekWindow::set_feel(WindowFeel feel) {
    feel_ = feel;
    apply_window_kind();
}

void VekWindow::set_minimum(int width, int height) {
    minimum_width_ = width;
    minimum_height_ = height;
    apply_size_limits(size());
}

void VekWindow::set_maximum(int width, int height) {
    maximum_width_ = width;
    maximum_height_ = height;
    apply_size_limits(size());
}

void VekWindow::move_to(int x, int y) {
    // Unlike move(), setGeometry places the area inside the window manager's frame, so x and y
    // name the content's corner.
    setGeometry(QRect(QPoint(x, y), size()));
}

void VekWindow::resize_to(int width, int height) {
    // With the opening limits, 99 by 5 becomes 100 by 6 pixels and then 100 by 11. The maximum is
    // applied last, so it wins over a larger minimum.
    QSize target = QSize(to_pixels(width), to_pixels(height))
                       .expandedTo(QSize(to_pixels(minimum_width_), to_pixels(minimum_height_)))
                       .boundedTo(QSize(to_pixels(maximum_width_), to_pixels(maximum_height_)));
    // This must come before resize(): a direction that is not resizable is still pinned to the old
    // size, and Qt would cut the new size back to it.
    apply_size_limits(target);
    resize(target);
}

void VekWindow::closeEvent(QCloseEvent* event) {
    queue_close_request();
    // An accepted close event would let Qt hide the window.
    event->ignore();
}

void VekWindow::come_back() {
    QRect frame = geometry();
    // Qt lets go of the dead native window; showing the widget again makes a new one.
    hide();
    destroy();
    setGeometry(frame);
    show();
    queue_close_request();
}

void VekWindow::queue_close_request() { texts_->add_event(id_ + ":_QuitRequested|"); }

void VekWindow::apply_window_kind() {
    Qt::WindowType type = Qt::Window;
    Qt::WindowFlags hints;
    bool titled = true;
    switch (look_) {
        case WindowLook::document:
        case WindowLook::titled: break;
        case WindowLook::floating: type = Qt::Tool; break;
        case WindowLook::modal: type = Qt::Dialog; break;
        case WindowLook::bordered:
            hints |= Qt::CustomizeWindowHint;  // a border without a title bar
            titled = false;
            break;
        case WindowLook::no_border:
            hints |= Qt::FramelessWindowHint;
            titled = false;
            break;
    }
    // The feel is applied after the look and replaces the type it chose, even a modal look's
    // dialog.
    if (feel_ == WindowFeel::floating_app) type = Qt::Tool;
    if (feel_ == WindowFeel::floating_all || feel_ == WindowFeel::modal_all) hints |= Qt::WindowStaysOnTopHint;
    // Customized hints show just the buttons named, so the ones still allowed are added one by
    // one: with only not_zoomable set, close and minimize remain. Looks without a title bar skip
    // this, as the title hint would give them one.
    if (titled && (flags_.not_closable || flags_.not_zoomable || flags_.not_minimizable)) {
        hints |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (!flags_.not_closable) hints |= Qt::WindowCloseButtonHint;
        if (!flags_.not_zoomable) hints |= Qt::WindowMaximizeButtonHint;
        if (!flags_.not_minimizable) hints |= Qt::WindowMinimizeButtonHint;
    }
    bool modal = feel_ == WindowFeel::modal_app || feel_ == WindowFeel::modal_all;
    // New flags hide the window; modality only takes effect while it is hidden.
    bool visible = isVisible();
    setWindowFlags(type | hints);
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating, flags_.no_workspace_activation);
    if (visible) show();
}

void VekWindow::apply_size_limits(QSize keep) {
    QSize minimum(to_pixels(minimum_width_), to_pixels(minimum_height_));
    QSize maximum(to_pixels(maximum_width_), to_pixels(maximum_height_));
    // Equal minimum and maximum pin the width, even outside the program's limits. The fields stay
    // untouched, so clearing the flag brings those limits back.
    if (flags_.not_h_resizable) {
        minimum.setWidth(keep.width());
        maximum.setWidth(keep.width());
    }
    if (flags_.not_v_resizable) {
        minimum.setHeight(keep.height());
        maximum.setHeight(keep.height());
    }
    setMinimumSize(minimum);
    setMaximumSize(maximum);
}
