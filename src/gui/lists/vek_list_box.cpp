/*
 * Keeps each item's text twice, as shown text and as the program's bytes; reading, searching and
 * sorting go by the bytes. Selection and activation signals both end in report, which turns the
 * selected row into a queued event. Removal and sorting take care that Qt's own handling of the
 * selection does not show through.
 */
#include "gui/lists/vek_list_box.h"

#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "gui/app/control_events.h"
#include "gui/app/identifiers.h"
#include "gui/app/texts.h"
#include "gui/lists/item_texts.h"
#include "gui/lists/scroll_bars.h"

namespace {
QListWidgetItem* new_item(const std::string& text) {
    auto* item = new QListWidgetItem(shown_text(text));
    item->setData(item_bytes_role, kept_bytes(text));
    return item;
}
}  // namespace

VekListBox::VekListBox(int scroll_bar_type) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    set_scroll_bar_type(this, scroll_bar_type);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { report(":_Select:"); });
    connect(this, &QListWidget::itemActivated, this, [this] { report(":_Invoke:"); });
}

void VekListBox::add(const std::string& text) { addItem(new_item(text)); }

void VekListBox::insert(int index, const std::string& text) {
    if (index >= 0 && index <= count()) insertItem(index, new_item(text));
}

void VekListBox::remove(int index) {
    QListWidgetItem* doomed = item(index);
    // Qt's item() gives null for an index outside the list, so such a removal does nothing.
    if (!doomed) return;
    // Qt would select a neighbour in place of a selected or current item that goes; none is.
    if (doomed->isSelected()) clearSelection();
    // The current item is tracked apart from the selection, so it needs clearing on its own.
    if (currentItem() == doomed) selectionModel()->clearCurrentIndex();
    // Deleting an item also takes it out of its list.
    delete doomed;
}

std::string VekListBox::text_at(int index) const { return bytes_of(item(index)->data(item_bytes_role)); }

int VekListBox::index_of(std::string_view text) const {
    for (int index = 0; index < count(); ++index)
        if (same_bytes(item(index)->data(item_bytes_role), text)) return index;
    return -1;
}

void VekListBox::sort() {
    // Taking out and selecting items would otherwise emit itemSelectionChanged and queue events.
    QSignalBlocker quiet(this);
    QListWidgetItem* selected = selectedItems().value(0);
    std::vector<std::pair<std::string, QListWidgetItem*>> items;
    // takeItem hands over ownership without deleting, so the pointer in selected stays valid until
    // addItem gives the items back.
    while (count() > 0) {
        QListWidgetItem* item = takeItem(0);
        items.emplace_back(bytes_of(item->data(item_bytes_role)), item);
    }
    // Items with equal texts keep their order.
    std::stable_sort(items.begin(), items.end(), [](const auto& first, const auto& second) {
        return sorts_before(first.first, second.first);
    });
    for (const auto& [text, item] : items) addItem(item);
    if (selected) selected->setSelected(true);
}

void VekListBox::report(const char* event) {
    QList<QListWidgetItem*> selected = selectedItems();
    // Clearing the selection emits the signal too; it ends here.
    if (selected.isEmpty()) return;
    queue_event(this, identifier_of(this) + event + std::to_string(row(selected.first()) + 1) + "|");
}
