/*
 * Shares each window's texts between the queue and the caller that opened the window, and drains
 * them behind the application's. One lock guards the window list and the quit flag, and it stays
 * held while each window's texts are taken.
 */
#include "gui/app/message_queue.h"

#include <QMutexLocker>
#include <algorithm>

std::shared_ptr<WindowTexts> MessageQueue::open_window() {
    auto texts = std::make_shared<WindowTexts>();
    QMutexLocker guard(&lock_);
    windows_.push_back(texts);
    return texts;
}

void MessageQueue::close_window(const std::shared_ptr<WindowTexts>& texts) {
    QMutexLocker guard(&lock_);
    windows_.erase(std::remove(windows_.begin(), windows_.end(), texts), windows_.end());
}

void MessageQueue::request_quit() {
    QMutexLocker guard(&lock_);
    quit_requested_ = true;
}

std::string MessageQueue::collect(std::string_view application_texts) {
    QMutexLocker guard(&lock_);
    std::string texts;
    if (quit_requested_) texts = "_QuitRequested|";
    // Cleared under the lock that read it, so a request made meanwhile waits for the next
    // collection.
    quit_requested_ = false;
    texts += application_texts;
    for (const auto& window : windows_) texts += window->take();
    return texts;
}
