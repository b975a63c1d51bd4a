// The bridge between the interpreter and the GUI library: one vi_ function per operation variant.
// Each takes its arguments converted to the library's types and runs its operation on the GUI
// thread, starting the GUI on first use. When the GUI can not start, the program stops with an
// error at the current line; a GUI error inside an operation prints its two lines and ends the
// program with exit code -1 at once. The functions that need no application (sending texts, the
// thread functions) run on the interpreter thread and never start the GUI.
#pragma once
#include <string>

#include "gui/gui_api.h"

// Windows opened minus windows closed: `window count` and the end of the run read it.
extern int winopened;

// Where the program is, for the reports of GUI errors: the line and the short name of the
// library of the command that calls the operation ("main" for the main program).
void vi_SetCurrentLineNumber(int line, const std::string& library);

// The directory that holds the interpreter's executable, for peek$("directory").
std::string vi_GetApplicationDirectory();

// Reports a failure the way operations do ("Unknown Option"): the error line, the stop line, and
// the end of the program with exit code -1.
[[noreturn]] void vi_ErrorGen(const std::string& text);

// Windows.
void vi_OpenWindow(const Rect& frame, const std::string& id, const std::string& title);
int vi_CloseWindow(const std::string& id);
void vi_WindowSet1(const std::string& option, const std::string& value, const std::string& window);
void vi_WindowSet3(const std::string& option, double x, double y, const std::string& window);
void vi_WindowSet4(const std::string& option, const std::string& window);
void vi_WindowShow(const std::string& window);
void vi_WindowHide(const std::string& window);
void vi_SetLayout(const std::string& layout, const std::string& window);
int vi_WindowGet(const std::string& window, const std::string& option);

// Views.
void vi_View(const Rect& frame, const std::string& id, const std::string& parent);
void vi_WindowClear(const std::string& id);
void vi_DropZone(const std::string& id);

// Messages and other programs.
std::string vi_CheckMessages();
int vi_MessageSend(const std::string& signature, const std::string& text);
int vi_ThreadKill(const std::string& option, int id);
int vi_ThreadGet(const std::string& option, const std::string& name);
