// The view operations: drawing views inside views, their removal and drop zones, and the height of
// a menu bar, which programs lay views out by.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;

void View(VekInterface& app, const Rect& frame, const std::string& id, const std::string& parent);
void WindowClear(VekInterface& app, const std::string& id);
void DropZone(VekInterface& app, const std::string& id);
int MenuHeight(VekInterface& app);
