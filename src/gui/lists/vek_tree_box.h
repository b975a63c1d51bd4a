// A tree box: an outline of text items, each of which may hold items below it and be expanded or
// collapsed. Programs address items by their position in the full list, which counts every item,
// also those hidden below collapsed ones, in the order of the fully expanded tree. New items are
// expanded. Its selection changes and invocations queue "ID:_Select:N|" and "ID:_Invoke:N|"
// with the selected item's full-list position from 1 when the program reads it, as list boxes do;
// what the program does to the items queues nothing. Indices here count from 0.
//
// Qt keeps a persistent index for every expanded item and renews them all at every insertion:
// with each new item expanded, filling a tree took time that grew with the square of its size.
// So an item without items below it keeps in its data whether it is to be expanded, and Qt hears
// of it when the first item comes below it.
#pragma once
#include <QTreeWidget>
#include <string>
#include <string_view>

#include "gui/app/item_events.h"
#include "gui/lists/first_of_text.h"

class VekTreeBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit VekTreeBox(int scroll_bar_type);

    // The item at the full-list index; null when there is none.
    QTreeWidgetItem* item_at(int full_index);
    int full_index_of(const QTreeWidgetItem* item);
    int full_count();
    // The first item with exactly that text in full-list order, in the whole tree or among the
    // items below parent; null when none has it.
    QTreeWidgetItem* first_with_text(std::string_view text);
    static QTreeWidgetItem* first_below(const QTreeWidgetItem* parent, std::string_view text);
    static std::string text_of(const QTreeWidgetItem* item);
    static bool has_text(const QTreeWidgetItem* item, std::string_view text);

    // A new item at the end of the top level; as the first item below parent; or in place of the
    // item at the full-list index, which it then precedes as its sibling.
    void append(const std::string& text);
    void add_under(QTreeWidgetItem* parent, const std::string& text);
    void insert_before(QTreeWidgetItem* sibling, const std::string& text);

    // Removes the item with all items below it; a selected item among them leaves no selection.
    void remove(QTreeWidgetItem* item);
    void remove_all();

    // Orders the items below each item by their texts; expansion and selection stay, and nothing
    // is queued.
    void sort();

    // Whether the item shows the items below it, those it has and those that come.
    static void set_expanded(QTreeWidgetItem* item, bool expanded);

private:
    // A new item, at the end of the full list or elsewhere.
    QTreeWidgetItem* new_item(const std::string& text, bool at_the_end);
    // The item just put in, which takes its full-list position from the items after it.
    void inserted(QTreeWidgetItem* item);

    ItemEvents events_{this};
    FirstOfText first_of_text_;
};
