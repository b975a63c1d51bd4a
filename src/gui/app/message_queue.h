// The texts waiting for `message$`: the application's quit request and those of each window. Qt's
// handlers append them on the GUI thread; `message$` drains them on the interpreter thread, so the
// application's texts and each window's have a lock of their own.
#pragma once
#include <QMutex>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/window_texts.h"

class MessageQueue {
public:
    // The texts of a newly opened window; they are collected after those of earlier windows.
    std::shared_ptr<WindowTexts> open_window();
    // A closed window's unread texts are dropped with it.
    void close_window(const std::shared_ptr<WindowTexts>& texts);

    // The platform asks the application to quit: one "_QuitRequested|" however often it asks.
    void request_quit();
    // Everything queued: the quit request, the texts addressed to the application (received by
    // the interpreter from other programs), then each window's in the order the windows were
    // opened. All of it is cleared, and none of it is cut short.
    std::string collect(std::string_view application_texts);

private:
    QMutex lock_;  // guards the two fields below
    bool quit_requested_ = false;
    std::vector<std::shared_ptr<WindowTexts>> windows_;
};
