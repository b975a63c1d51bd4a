// One window's texts for `message$`: control events and close requests, and file drops, each
// appended as they happen. Written on the GUI thread and taken on the interpreter thread, under
// the window's own lock.
//
// An event may name an item of a box by its position. Such a text stays open while it waits: the
// box renumbers it as items before it come and go, so that the position is the item's when the
// program reads it, and a text whose item is gone is dropped.
#pragma once
#include <QMutex>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class WindowTexts {
public:
    // Which box a text naming an item belongs to; no two boxes ever share one.
    using ItemSource = std::uint64_t;
    static ItemSource new_item_source();

    void add_event(const std::string& text);
    // The text is followed by the item's position (index + 1) and "|".
    void add_item_event(ItemSource source, const std::string& text, int index);
    // Gives each waiting text of the source the index that moved returns for its index; a text
    // for which it returns -1 is dropped.
    void renumber_items(ItemSource source, const std::function<int(int)>& moved);
    // Whether a text of the source waits.
    bool has_item_events(ItemSource source);
    // A new drop follows an unread earlier one: none is lost.
    void add_drop(const std::string& text);
    // The event text followed by the drop text; both are cleared.
    std::string take();

private:
    struct Event {
        std::string text;
        ItemSource source = 0;  // 0 for a text that names no item
        int index = 0;
    };
    QMutex lock_;
    std::vector<Event> events_;
    std::string drop_;
};
