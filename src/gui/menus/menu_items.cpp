/*
 * Stores each label as shown text and as the program's bytes; matching uses the bytes alone, so
 * changes Qt makes to the visible text do not affect it.
 */
#include "gui/menus/menu_items.h"

#include <QAction>
#include <algorithm>

#include "gui/app/texts.h"

void set_item_label(QAction* item, std::string_view label) {
    item->setText(shown_text(label));
    item->setData(kept_bytes(label));
}

bool has_label(const QAction* item, std::string_view label) {
    // A separator never matches, not even the empty label.
    return !item->isSeparator() && same_bytes(item->data(), label);
}

std::string label_of(const QAction* item) { return bytes_of(item->data()); }

QAction* first_labelled(const QList<QAction*>& items, std::string_view label) {
    auto found = std::find_if(items.begin(), items.end(), [label](QAction* item) { return has_label(item, label); });
    return found == items.end() ? nullptr : *found;
}

QAction* last_labelled(const QList<QAction*>& items, std::string_view label) {
    // Searches from the end, so among duplicates the latest wins.
    auto found = std::find_if(items.rbegin(), items.rend(), [label](QAction* item) { return has_label(item, label); });
    return found == items.rend() ? nullptr : *found;
}
