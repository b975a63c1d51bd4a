#include "gui/lists/vek_tree_box.h"

#include <QHash>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <vector>

#include "gui/app/texts.h"
#include "gui/lists/item_texts.h"
#include "gui/lists/scroll_bars.h"

namespace {

// Whether an item opens, kept for an item without items below it.
constexpr int expanded_role = item_bytes_role + 1;

// The item just got its first item below it: it opens as it was left.
void first_child_came(QTreeWidgetItem* parent) {
    if (parent->childCount() == 1) parent->setExpanded(parent->data(0, expanded_role).toBool());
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
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (QTreeWidgetItem* selected = selectedItems().value(0)) events_.selected(full_index_of(selected));
    });
    // The user's expanding and collapsing hold for items that come after all below it went.
    connect(this, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* item) { item->setData(0, expanded_role, true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* item) { item->setData(0, expanded_role, false); });
    connect(this, &QTreeWidget::itemActivated, this, [this] {
        if (QTreeWidgetItem* selected = selectedItems().value(0)) events_.invoked(full_index_of(selected));
    });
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
    return first_of_text_.first(text, [this, text]() -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator item(this); *item; ++item)
            if (has_text(*item, text)) return *item;
        return nullptr;
    });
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

QTreeWidgetItem* VekTreeBox::new_item(const std::string& text, bool at_the_end) {
    auto* item = new QTreeWidgetItem(QStringList(shown_text(text)));
    item->setData(0, item_bytes_role, kept_bytes(text));
    // New items are expanded.
    item->setData(0, expanded_role, true);
    first_of_text_.added(text, item, at_the_end);
    return item;
}

void VekTreeBox::append(const std::string& text) {
    QSignalBlocker quiet(this);
    addTopLevelItem(new_item(text, true));
}

void VekTreeBox::add_under(QTreeWidgetItem* parent, const std::string& text) {
    QSignalBlocker quiet(this);
    QTreeWidgetItem* item = new_item(text, false);
    parent->insertChild(0, item);
    first_child_came(parent);
    inserted(item);
}

void VekTreeBox::insert_before(QTreeWidgetItem* sibling, const std::string& text) {
    QSignalBlocker quiet(this);
    QTreeWidgetItem* item = new_item(text, false);
    if (QTreeWidgetItem* parent = sibling->parent()) parent->insertChild(parent->indexOfChild(sibling), item);
    else insertTopLevelItem(indexOfTopLevelItem(sibling), item);
    inserted(item);
}

void VekTreeBox::inserted(QTreeWidgetItem* item) {
    // Finding its position takes a walk through the items before it, needed only by a text.
    if (events_.waiting()) events_.inserted(full_index_of(item));
}

void VekTreeBox::set_expanded(QTreeWidgetItem* item, bool expanded) {
    item->setData(0, expanded_role, expanded);
    if (item->childCount() > 0 || item->isExpanded()) item->setExpanded(expanded);
}

void VekTreeBox::remove(QTreeWidgetItem* doomed) {
    QSignalBlocker quiet(this);
    // Qt would select a neighbour in place of a selected or current item that goes; none is.
    auto goes = [doomed](QTreeWidgetItem* item) {
        for (; item; item = item->parent())
            if (item == doomed) return true;
        return false;
    };
    if (goes(selectedItems().value(0))) clearSelection();
    if (goes(currentItem())) selectionModel()->clearCurrentIndex();
    // Finding its position takes a walk through the items before it, needed only by a text.
    int first = events_.waiting() ? full_index_of(doomed) : -1, below = 0;
    for (QTreeWidgetItemIterator item(doomed); *item && goes(*item); ++item, ++below)
        first_of_text_.removed(text_of(*item), *item);
    delete doomed;
    if (first >= 0) events_.removed(first, below);
}

void VekTreeBox::remove_all() {
    QSignalBlocker quiet(this);
    first_of_text_.cleared();
    clear();
    events_.cleared();
}

void VekTreeBox::sort() {
    QSignalBlocker quiet(this);
    // Items taken out of the tree lose their expansion and selection; they get them back.
    std::vector<QTreeWidgetItem*> expanded;
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        if ((*item)->isExpanded()) expanded.push_back(*item);
    QTreeWidgetItem* selected = selectedItems().value(0);
    QHash<const QTreeWidgetItem*, int> old_indices;
    for (QTreeWidgetItemIterator item(this); *item; ++item) old_indices.insert(*item, old_indices.size());
    first_of_text_.reordered();
    sort_below(invisibleRootItem());
    for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
    if (selected) selected->setSelected(true);
    std::vector<int> new_indices(static_cast<size_t>(old_indices.size()));
    int index = 0;
    for (QTreeWidgetItemIterator item(this); *item; ++item) new_indices[static_cast<size_t>(old_indices.value(*item))] = index++;
    events_.reordered(new_indices);
}
