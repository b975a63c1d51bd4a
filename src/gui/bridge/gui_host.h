// The process's threads. A program that may open windows runs on its own thread, "VekInterpreter",
// while the main thread waits; only when the program first needs the GUI does the main thread load
// the GUI library and run the Qt application. A console program runs on the main thread, never
// loads Qt and needs no display.
#pragma once
#include <functional>
#include <string>

struct VekGuiLibrary;

// Runs body, the interpreter, and returns what it returns; the program's execution moves to the
// interpreter thread when the program may need the GUI. Called once, by main.
int run_with_gui(int argc, char** argv, const std::function<int()>& body);

// The GUI library with its application running, started on the first call (interpreter thread).
// Null when the GUI can not start; gui_failure() then says why.
const VekGuiLibrary* gui_library();
const std::string& gui_failure();

// Whether the compiled program has a GUI statement, function or peek, or compiles code at run time,
// which may have any.
bool program_may_use_gui();

// Whether the application runs; never starts it.
bool gui_running();
