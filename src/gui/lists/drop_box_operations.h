// The drop box operations: making drop boxes, adding items and separators, choosing, removing,
// counting and reading them. Positions count from 1 and are kept within the items.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;

void CreateDropBox(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label,
                   const std::string& parent);
void CreateItem(VekInterface& app, const std::string& id, const std::string& text);
void DropBoxSelect(VekInterface& app, const std::string& id, int position);
void DropBoxRemove(VekInterface& app, const std::string& id, int position);
void DropBoxClear(VekInterface& app, const std::string& id);
int DropBoxCount(VekInterface& app, const std::string& id);
std::string DropBoxGet(VekInterface& app, const std::string& id, int position);
