// The process's two threads: the interpreter runs on its own thread, "VekInterpreter", while the
// main thread waits. Only when the program first needs the GUI does the main thread load the GUI
// library and run the Qt application, so a console program never loads Qt and needs no display.
#pragma once
#include <functional>
#include <string>

struct GuiEntryPoints;

// Runs body on the interpreter thread and returns what it returns. Called once, by main.
int run_with_gui(int argc, char** argv, const std::function<int()>& body);

// The GUI library with its application running, started on the first call (interpreter thread).
// Null when the GUI can not start; gui_failure() then says why.
const GuiEntryPoints* gui_library();
const std::string& gui_failure();

// Whether the application runs; never starts it.
bool gui_running();
