#include "gui/app/item_events.h"

#include <QWidget>

#include "gui/app/identifiers.h"
#include "gui/windows/vek_window.h"

void ItemEvents::inserted(int first, int count) {
    renumber([first, count](int index) { return index >= first ? index + count : index; });
}

void ItemEvents::removed(int first, int count) {
    renumber([first, count](int index) { return index < first ? index : index < first + count ? -1 : index - count; });
}

void ItemEvents::reordered(const std::vector<int>& new_indices) {
    renumber([&new_indices](int index) {
        return static_cast<size_t>(index) < new_indices.size() ? new_indices[static_cast<size_t>(index)] : -1;
    });
}

void ItemEvents::cleared() {
    renumber([](int) { return -1; });
}

bool ItemEvents::waiting() const {
    auto* window = qobject_cast<VekWindow*>(box_->window());
    return window && window->texts().has_item_events(source_);
}

void ItemEvents::queue(const char* event, int index) {
    if (auto* window = qobject_cast<VekWindow*>(box_->window()))
        window->texts().add_item_event(source_, identifier_of(box_) + event, index);
}

void ItemEvents::renumber(const std::function<int(int)>& moved) {
    if (auto* window = qobject_cast<VekWindow*>(box_->window())) window->texts().renumber_items(source_, moved);
}
