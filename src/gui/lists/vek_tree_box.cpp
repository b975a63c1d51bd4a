/*
 * Maps between tree items and their positions in the full list by walking the tree from the top, a
 * parent before its children, so no index is stored and none goes stale when items come or go.
 * Texts are read, compared and sorted by the bytes kept in column 0. Selection and activation
 * signals go through report, which looks up the selected item's position afresh.
 */
#include "gui/lists/vek_tree_box.h"

#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <vector>

#include "gui/app/control_events.h"
#include "gui/app/identifiers.h"
#include "gui/app/texts.h"
#include "gui/lists/item_texts.h"
#include "gui/lists/scroll_bars.h"

namespace {

QTreeWidgetItem* new_item(const std::string& text) {
    auto* item = new QTreeWidgetItem(QStringList(shown_text(text)));
    item->setData(0, item_bytes_role, kept_bytes(text));
    return item;
}

// Sorts one level, then each child's own children by recursion, so items never change parents. The
// children are taken out, which leaves them alive but without an owner, and are added back in
// order; equal texts keep their order.
void sort_below(QTreeWidgetItem* parent) {
    std::vector<std::pair<std::string, QTreeWidgetItem*>> children;
    for (QTreeWidgetItem* child : parent->takeChildren())
        children.emplace_back(bytes_of(child->data(0, item_bytes_role)), child);
    std::stable_sort(children.begin(), children.end(), [](const auto& first, const auto& second) {
        return sorts_before(first.first, second.first);
    });
    for (const auto& [text, child] : children) {
        parent->addChild(child);
        sort_below(child);
    }
}

}  // namespace

VekTreeBox::VekTreeBox(int scroll_bar_type) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    set_scroll_bar_type(this, scroll_bar_type);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { report(":_Select:"); });
    connect(this, &QTreeWidget::itemActivated, this, [this] { report(":_Invoke:"); });
}

QTreeWidgetItem* VekTreeBox::item_at(int full_index) {
    if (full_index < 0) return nullptr;
    // The iterator also visits items below collapsed ones. The index counts down as it goes: for 2
    // the tests see 2, 1 and 0, and the third item is returned.
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        if (full_index-- == 0) return *item;
    return nullptr;
}

int VekTreeBox::full_index_of(const QTreeWidgetItem* wanted) {
    int index = 0;
    for (QTreeWidgetItemIterator item(this); *item; ++item, ++index)
        if (*item == wanted) return index;
    // Also the result for a null item, since the walk ends at null before comparing it.
    return -1;
}

int VekTreeBox::full_count() {
    int count = 0;
    for (QTreeWidgetItemIterator item(this); *item; ++item) ++count;
    return count;
}

QTreeWidgetItem* VekTreeBox::first_with_text(std::string_view text) {
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        if (has_text(*item, text)) return *item;
    return nullptr;
}

// Searches depth first: a child is tested before the items below it, and those before the next
// child. The parent itself is not tested.
QTreeWidgetItem* VekTreeBox::first_below(const QTreeWidgetItem* parent, std::string_view text) {
    for (int index = 0; index < parent->childCount(); ++index) {
        QTreeWidgetItem* child = parent->child(index);
        if (has_text(child, text)) return child;
        if (QTreeWidgetItem* found = first_below(child, text)) return found;
    }
    return nullptr;
}

std::string VekTreeBox::text_of(const QTreeWidgetItem* item) { return bytes_of(item->data(0, item_bytes_role)); }

bool VekTreeBox::has_text(const QTreeWidgetItem* item, std::string_view text) {
    return same_bytes(item->data(0, item_bytes_role), text);
}

void VekTreeBox::append(const std::string& text) {
    QTreeWidgetItem* item = new_item(text);
    addTopLevelItem(item);
    // Expansion belongs to the view, so it can be set only once the item is in the tree.
    item->setExpanded(true);
}

void VekTreeBox::add_under(QTreeWidgetItem* parent, const std::string& text) {
    QTreeWidgetItem* item = new_item(text);
    parent->insertChild(0, item);
    item->setExpanded(true);
}

void VekTreeBox::insert_before(QTreeWidgetItem* sibling, const std::string& text) {
    QTreeWidgetItem* item = new_item(text);
    // A top-level item has a null parent(), so its position comes from the tree itself.
    if (QTreeWidgetItem* parent = sibling->parent()) parent->insertChild(parent->indexOfChild(sibling), item);
    else insertTopLevelItem(indexOfTopLevelItem(sibling), item);
    item->setExpanded(true);
}

void VekTreeBox::remove(QTreeWidgetItem* doomed) {
    // Qt would select a neighbour in place of a selected or current item that goes; none is.
    auto goes = [doomed](QTreeWidgetItem* item) {
        // Walks up from the item to the top level, because removing an ancestor takes the item
        // along. A null item, when nothing is selected or current, gives false.
        for (; item; item = item->parent())
            if (item == doomed) return true;
        return false;
    };
    if (goes(selectedItems().value(0))) clearSelection();
    if (goes(currentItem())) selectionModel()->clearCurrentIndex();
    // Deletes the items below it as well and detaches it from the tree; pointers to any of them
    // are dead afterwards.
    delete doomed;
}

void VekTreeBox::sort() {
    QSignalBlocker quiet(this);
    // Items taken out of the tree lose their expansion and selection; they get them back.
    std::vector<QTreeWidgetItem*> expanded;
    // This must run before the sort, while the items still have their expansion.
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        if ((*item)->isExpanded()) expanded.push_back(*item);
    QTreeWidgetItem* selected = selectedItems().value(0);
    // The invisible root is the parent of the top-level items, so one call sorts the whole tree.
    sort_below(invisibleRootItem());
    for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
    if (selected) selected->setSelected(true);
}

void VekTreeBox::report(const char* event) {
    QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return;
    // The first item of the tree has index 0 and is reported as 1.
    queue_event(this, identifier_of(this) + event + std::to_string(full_index_of(selected.first()) + 1) + "|");
}
