#include "gui/lists/vek_list_box.h"

#include <QSignalBlocker>
#include <algorithm>
#include <vector>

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
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem* selected = selectedItems().value(0)) events_.selected(row(selected));
    });
    connect(this, &QListWidget::itemActivated, this, [this] {
        if (QListWidgetItem* selected = selectedItems().value(0)) events_.invoked(row(selected));
    });
}

void VekListBox::add(const std::string& text) {
    QSignalBlocker quiet(this);
    addItem(new_item(text));
}

void VekListBox::insert(int index, const std::string& text) {
    if (index < 0 || index > count()) return;
    // Qt tells of a selection below that moves down as if it changed.
    QSignalBlocker quiet(this);
    insertItem(index, new_item(text));
    events_.inserted(index);
}

void VekListBox::remove(int index) {
    QListWidgetItem* doomed = item(index);
    if (!doomed) return;
    QSignalBlocker quiet(this);
    // Qt would select a neighbour in place of a selected or current item that goes; none is.
    if (doomed->isSelected()) clearSelection();
    if (currentItem() == doomed) selectionModel()->clearCurrentIndex();
    delete doomed;
    events_.removed(index);
}

void VekListBox::remove_all() {
    QSignalBlocker quiet(this);
    clear();
    events_.cleared();
}

std::string VekListBox::text_at(int index) const { return bytes_of(item(index)->data(item_bytes_role)); }

int VekListBox::index_of(std::string_view text) const {
    for (int index = 0; index < count(); ++index)
        if (same_bytes(item(index)->data(item_bytes_role), text)) return index;
    return -1;
}

void VekListBox::sort() {
    QSignalBlocker quiet(this);
    QListWidgetItem* selected = selectedItems().value(0);
    struct Sorted {
        std::string text;
        QListWidgetItem* item;
        int old_index;
    };
    std::vector<Sorted> items;
    while (count() > 0) {
        QListWidgetItem* item = takeItem(0);
        items.push_back({bytes_of(item->data(item_bytes_role)), item, static_cast<int>(items.size())});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Sorted& first, const Sorted& second) { return sorts_before(first.text, second.text); });
    std::vector<int> new_indices(items.size());
    for (const Sorted& sorted : items) {
        new_indices[static_cast<size_t>(sorted.old_index)] = count();
        addItem(sorted.item);
    }
    if (selected) selected->setSelected(true);
    events_.reordered(new_indices);
}
