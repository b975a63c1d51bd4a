// A list box: a column of text items, one of which the user selects. Each change of the selection
// queues "ID:_Select:N|" and each invocation of the selected item (a double click, or Enter)
// "ID:_Invoke:N|" for message$, N being the item's position from 1 when the program reads it; with
// nothing selected nothing is queued. What the program does to the items queues nothing. Positions
// here count from 0.
#pragma once
#include <QListWidget>
#include <string>
#include <string_view>

#include "gui/app/item_events.h"

class VekListBox : public QListWidget {
    Q_OBJECT
public:
    explicit VekListBox(int scroll_bar_type);

    // At the end, or before the item at index; an index beyond the end adds nothing.
    void add(const std::string& text);
    void insert(int index, const std::string& text);
    // Removes the item at index, if there is one; a selected item leaves no selection behind.
    void remove(int index);
    void remove_all();
    // The text of an item that is there.
    std::string text_at(int index) const;
    // The index of the first item with exactly that text; -1 when none has it.
    int index_of(std::string_view text) const;
    // Orders the items by their texts; the selected item stays selected, and nothing is queued.
    void sort();

private:
    ItemEvents events_{this};
};
