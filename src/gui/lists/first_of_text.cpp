/*
 * Keeps, for each text, a count of its items and a pointer to the first, which changes to the tree
 * reset to null and the next look-up fills again.
 */
#include "gui/lists/first_of_text.h"

void FirstOfText::added(const std::string& text, QTreeWidgetItem* item, bool at_the_end) {
    Items& same = texts_[text];
    // A later item at the end can not precede the known first; one placed elsewhere may, so the
    // pointer is dropped.
    if (++same.count == 1) same.first = item;
    else if (!at_the_end) same.first = nullptr;
}

void FirstOfText::removed(const std::string& text, const QTreeWidgetItem* item) {
    auto same = texts_.find(text);
    if (same == texts_.end()) return;
    // Of three items, removing the first leaves a count of 2 and no known first.
    if (--same->second.count == 0) texts_.erase(same);
    else if (same->second.first == item) same->second.first = nullptr;
}

void FirstOfText::reordered() {
    for (auto& [text, same] : texts_) same.first = nullptr;
}

void FirstOfText::cleared() { texts_.clear(); }

QTreeWidgetItem* FirstOfText::first(std::string_view text, const std::function<QTreeWidgetItem*()>& search) {
    auto same = texts_.find(text);
    if (same == texts_.end()) return nullptr;
    if (!same->second.first) same->second.first = search();
    return same->second.first;
}
