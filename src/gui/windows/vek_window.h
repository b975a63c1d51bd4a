// A program's window: a top-level widget whose whole content is one drawing view carrying the
// window's identifier. Its close box never closes it; it queues a close request for `message$`.
// Flags, look and feel of the original platform are mapped to their nearest Qt window flags and
// modality.
#pragma once
#include <QWidget>
#include <memory>
#include <string>

#include "gui/windows/window_options.h"

class WindowTexts;

class VekWindow : public QWidget {
    Q_OBJECT
public:
    VekWindow(const std::string& id, std::shared_ptr<WindowTexts> texts);

    WindowTexts& texts() { return *texts_; }
    const std::shared_ptr<WindowTexts>& shared_texts() const { return texts_; }

    // The resizing mode that views and controls made from now on receive.
    int layout() const { return layout_; }
    void set_layout(int mode) { layout_ = mode; }

    void set_flags(const WindowFlagWords& flags);
    void set_look(WindowLook look);
    void set_feel(WindowFeel feel);

    // Size limits as widths and heights (right minus left); the window's pixels are one more.
    void set_minimum(int width, int height);
    void set_maximum(int width, int height);
    int minimum_width() const { return minimum_width_; }
    int minimum_height() const { return minimum_height_; }
    int maximum_width() const { return maximum_width_; }
    int maximum_height() const { return maximum_height_; }

    // Moves and resizes on the program's behalf, which a not-resizable window still allows; sizes
    // stay within the limits.
    void move_to(int x, int y);
    void resize_to(int width, int height);

    // Another X client destroyed the native window: a new one shows the window as it was, and
    // the program is asked to close it as by its close box.
    void come_back();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void queue_close_request();
    void apply_window_kind();
    // The limits in pixels; a not-resizable direction is held at the extent of keep.
    void apply_size_limits(QSize keep);

    std::string id_;
    std::shared_ptr<WindowTexts> texts_;
    int layout_;
    WindowFlagWords flags_;
    WindowLook look_ = WindowLook::titled;
    WindowFeel feel_ = WindowFeel::normal;
    int minimum_width_, minimum_height_, maximum_width_, maximum_height_;
};
