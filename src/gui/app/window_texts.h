// One window's texts for `message$`: control events and close requests, and file drops, each
// appended as they happen. Written on the GUI thread and taken on the interpreter thread, under
// the window's own lock.
#pragma once
#include <QMutex>
#include <string>

class WindowTexts {
public:
    void add_event(const std::string& text);
    // A new drop follows an unread earlier one: none is lost.
    void add_drop(const std::string& text);
    // The event text followed by the drop text; both are cleared.
    std::string take();

private:
    QMutex lock_;
    std::string events_;
    std::string drop_;
};
