// The bridge between the interpreter and the GUI library. A row's operation runs in the library on
// the GUI thread, started on first use; the bridges named here do more or other work than that on
// the interpreter thread. Each takes the operation's arguments in the operation's order, already
// converted, and returns its result. When the GUI can not start, the program stops with an error
// at the current line; a GUI error inside an operation prints its two lines and ends the program
// with exit code -1 at once.
#pragma once
#include <string>

#include "gui/api/gui_rows.h"
#include "gui/api/vekgui.h"

// Windows opened minus windows closed: `window count` and the end of the run read it.
extern int winopened;

using GuiBridge = VekGuiValue (*)(const GuiRow& row, const VekGuiValue* arguments);

// Runs the row's operation in the library.
VekGuiValue run_in_library(const GuiRow& row, const VekGuiValue* arguments);

// The bridges of the rows whose mode is BRIDGE.
VekGuiValue vi_OpenWindow(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_CloseWindow(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_SetLocalize(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_SetLocalize2(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_CheckMessages(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_WindowCount(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_Translate(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_MessageSend(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_ThreadKill(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_ThreadGet(const GuiRow& row, const VekGuiValue* arguments);
// The mouse and keyboard polls pause before they look, as `message$` does.
VekGuiValue vi_GetMouseMessages(const GuiRow& row, const VekGuiValue* arguments);
VekGuiValue vi_KeyboardMessages(const GuiRow& row, const VekGuiValue* arguments);

// What `peek` asks of the GUI: the main screen's size (starts the GUI), the height of the first
// window's menu bar named "menubar" (-1 without one, and without starting the GUI), and the fixed
// metrics of tab views and scroll bars.
int vi_DesktopWidth();
int vi_DesktopHeight();
int vi_MenuHeight();
int vi_TabHeight();
int vi_ScrollbarWidth();

// The directory that holds the interpreter's executable, for peek$("directory").
std::string vi_GetApplicationDirectory();
