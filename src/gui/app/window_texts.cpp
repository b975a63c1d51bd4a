/*
 * Collects a window's texts in order and joins them into one string when they are taken. Texts
 * naming an item stay separate entries with their index, so renumber_items can still change or
 * drop them; take alone writes the position out. Methods that touch the entries hold the lock, so
 * adding and taking can happen on different threads.
 */
#include "gui/app/window_texts.h"

#include <QMutexLocker>
#include <algorithm>

WindowTexts::ItemSource WindowTexts::new_item_source() {
    // Boxes are made on the GUI thread only.
    static ItemSource last = 0;
    // Counting starts at 1, since 0 marks a text that names no item.
    return ++last;
}

void WindowTexts::add_event(const std::string& text) {
    QMutexLocker guard(&lock_);
    // Texts that name no item join the one before, so that a stream of them is one string.
    if (!events_.empty() && events_.back().source == 0) events_.back().text += text;
    else events_.push_back({text});
}

void WindowTexts::add_item_event(ItemSource source, const std::string& text, int index) {
    QMutexLocker guard(&lock_);
    events_.push_back({text, source, index});
}

// The lock is held while moved runs, so moved must not call back into this object.
void WindowTexts::renumber_items(ItemSource source, const std::function<int(int)>& moved) {
    QMutexLocker guard(&lock_);
    for (Event& event : events_)
        if (event.source == source) event.index = moved(event.index);
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [source](const Event& event) { return event.source == source && event.index < 0; }),
                  events_.end());
}

bool WindowTexts::has_item_events(ItemSource source) {
    QMutexLocker guard(&lock_);
    return std::any_of(events_.begin(), events_.end(), [source](const Event& event) { return event.source == source; });
}

void WindowTexts::add_drop(const std::string& text) {
    QMutexLocker guard(&lock_);
    drop_ += text;
}

std::string WindowTexts::take() {
    QMutexLocker guard(&lock_);
    std::string texts;
    for (const Event& event : events_) {
        texts += event.text;
        // Index 2 after the text "a:" gives "a:3|".
        if (event.source != 0) texts += std::to_string(event.index + 1) + "|";
    }
    texts += drop_;
    events_.clear();
    drop_.clear();
    return texts;
}
