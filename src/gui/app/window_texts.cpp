/*
 * Two buffers share one lock, so a take never splits an append.
 */
#include "gui/app/window_texts.h"

#include <QMutexLocker>

void WindowTexts::add_event(const std::string& text) {
    QMutexLocker guard(&lock_);
    events_ += text;
}

void WindowTexts::add_drop(const std::string& text) {
    QMutexLocker guard(&lock_);
    drop_ += text;
}

std::string WindowTexts::take() {
    QMutexLocker guard(&lock_);
    std::string texts = std::move(events_) + std::move(drop_);
    // A moved-from string's content is unspecified, so clearing keeps old text from returning.
    events_.clear();
    drop_.clear();
    return texts;
}
