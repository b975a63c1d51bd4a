// Menu items as programs name them: by their labels, compared byte for byte. An item keeps the
// program's bytes in its data; separators have no label.
#pragma once
#include <QList>
#include <string>
#include <string_view>

class QAction;

void set_item_label(QAction* item, std::string_view label);
bool has_label(const QAction* item, std::string_view label);
std::string label_of(const QAction* item);

// The first and the last of the items with that label; null when none has it.
QAction* first_labelled(const QList<QAction*>& items, std::string_view label);
QAction* last_labelled(const QList<QAction*>& items, std::string_view label);
