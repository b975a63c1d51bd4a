// A list box: a column of text items, one of which the user selects. Each change of the selection
// queues "ID:_Select:N|" and each invocation of the selected item (a double click, or Enter)
// "ID:_Invoke:N|" for message$, N being the item's position from 1 when the program reads it; with
// nothing selected nothing is queued. What the program does to the items queues nothing. Positions
// here count from 0.
//
// Qt lays out every item's text whenever it lays the list out, which it does again and again while
// a program adds items: filling a list took time that grew with the square of its length. While
// every item is one line, the box has Qt take one size for all items, that of the widest text,
// which it measures once per item as the layout asks for it.
#pragma once
#include <QFontMetricsF>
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

    // The widest text's advance among the items, in these metrics (the box's font).
    qreal widest_text(const QFontMetricsF& metrics);

protected:
    void changeEvent(QEvent* event) override;

private:
    // A new item's text: a text of more lines gives up the one size for all items.
    void added(int index, const QString& text);
    // The measures so far no longer hold (an item went, the font changed).
    void forget_widths();

    ItemEvents events_{this};
    qreal widest_text_ = 0;  // the widest advance among the items measured
    int measured_ = 0;       // the items from the first that are measured; those after are not yet
};
