// The list box operations: making list boxes, adding, inserting, removing, selecting, reading and
// sorting their items. Positions count from 1.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;

void CreateListBox(VekInterface& app, const Rect& frame, const std::string& id, int scroll_bars,
                   const std::string& parent);
void ListboxAdd(VekInterface& app, const std::string& id, const std::string& text);
void ListboxAdd(VekInterface& app, const std::string& id, int position, const std::string& text);
void ListboxSelect(VekInterface& app, const std::string& id, int position);
void ListboxRemove(VekInterface& app, const std::string& id, int position);
void RemoveItem(VekInterface& app, const std::string& id, const std::string& text);
void ClearItems(VekInterface& app, const std::string& id);
std::string ListboxGet(VekInterface& app, const std::string& id, int position);
int ListboxCount(VekInterface& app, const std::string& id);
void ListSort(VekInterface& app, const std::string& id);
