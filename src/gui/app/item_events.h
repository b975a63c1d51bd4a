// The selection and invocation texts of a box of items: "ID:_Select:N|" and "ID:_Invoke:N|", N
// being the item's position from 1. While such a text waits for message$ it follows its item: the
// box tells of each change that the program makes to its items, and the text then carries the
// item's new position, or is dropped when the item is gone. Indices here count from 0.
#pragma once
#include <functional>
#include <vector>

#include "gui/app/window_texts.h"

class QWidget;

class ItemEvents {
public:
    explicit ItemEvents(QWidget* box) : box_(box) {}

    void selected(int index) { queue(":_Select:", index); }
    void invoked(int index) { queue(":_Invoke:", index); }

    // count items put in before the item at index first (or at the end, when first is the count).
    void inserted(int first, int count = 1);
    // count items taken out from index first on.
    void removed(int first, int count = 1);
    // The items in another order: new_indices[index] is the new index of the item at index.
    void reordered(const std::vector<int>& new_indices);
    void cleared();
    // Whether a text of the box waits, which a change would renumber. Only the GUI thread adds
    // texts, so on it the answer holds until it adds one.
    bool waiting() const;

private:
    void queue(const char* event, int index);
    void renumber(const std::function<int(int)>& moved);

    QWidget* box_;
    WindowTexts::ItemSource source_ = WindowTexts::new_item_source();
};
