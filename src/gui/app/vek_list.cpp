/*
 * Registrations sit in a vector searched front to back; a counter tracks its changes.
 */
#include "gui/app/vek_list.h"

#include <algorithm>

void VekList::AddView(const std::string& name, QWidget* view) {
    entries_.push_back({name, view});
    ++changes_;
}

void VekList::DelView(const QWidget* view) {
    if (std::erase_if(entries_, [view](const Entry& entry) { return entry.view == view; }) > 0) ++changes_;
}

QWidget* VekList::GetView(const std::string& name) const {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.name == name; });
    // A destroyed first match yields null even if a later entry shares its name.
    return found == entries_.end() ? nullptr : found->view.data();
}
