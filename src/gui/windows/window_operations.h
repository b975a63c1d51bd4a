// The window operations: opening and closing windows, their options, layout, visibility and
// measures, and the desktop's size.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;

// The identifier goes to both the window and the drawing view that fills it.
void OpenWindow(VekInterface& app, const Rect& frame, const std::string& id, const std::string& title);
// Returns 1 once the window is deleted; pointers to it are invalid from then on.
int CloseWindow(VekInterface& app, const std::string& id);
void SetLayout(VekInterface& app, const std::string& layout, const std::string& id);
void WindowSet(VekInterface& app, const std::string& option, const std::string& value, const std::string& id);
void WindowSet(VekInterface& app, const std::string& option, const std::string& id);
// The two numbers are a position for "MoveTo" and a size for "ResizeTo", "MinimumTo" and
// "MaximumTo".
void WindowSet(VekInterface& app, const std::string& option, double x, double y, const std::string& id);
void WindowShow(VekInterface& app, const std::string& id);
void WindowHide(VekInterface& app, const std::string& id);
int WindowGet(VekInterface& app, const std::string& id, const std::string& option);
int DesktopParam(VekInterface& app, bool width);
